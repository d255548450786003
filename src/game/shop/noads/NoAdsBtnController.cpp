/*
 * Puts the removed-ads button on the menu's dock and settles in the constructor whether it shows.
 */
#include "game/shop/noads/NoAdsBtnController.h"

#include "game/data/DataController.h"
#include "game/shop/noads/NoAdsPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {

NoAdsBtnController::NoAdsBtnController(Node& dock)
    : button(
          ui::AddIconButton(dock, "NoAdsIcon", "icons/no_ads", Loc("noads.title"), OnClickShowNoAdsPanel).GetNode()) {
    button->SetActive(IsOffered());
}

bool NoAdsBtnController::IsOffered() {
    constexpr double kDay = 24 * 3600;
    const DataController& data = DataController::Instance();
    if (data.RemoveAds() != 0) return false;
    if (data.gameData.canShowRemoveAds == 1) return true;
    // A player without a stored video stamp is not offered the button by this line. With one, the
    // button returns once the stamp is a full 86400 seconds old.
    return Prefs().HasKey(kVideoKey) && DataController::UtcStamp() - Prefs().GetFloat(kVideoKey) >= kDay;
}

void NoAdsBtnController::OnClickShowNoAdsPanel() {
    OpenPanel<NoAdsPanelController>("NoAdsPanel");
}

}  // namespace game
