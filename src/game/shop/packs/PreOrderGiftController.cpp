/*
 * Shows the pre-order gift and hands it over when claimed. Build makes the page and a hidden tick,
 * and Init then sets the index and shows the tick if the gift was already bought. A claim runs
 * through OnClickBuy, which marks and grants the pack and closes the panel, and closing moves the
 * menu's chain on.
 */
#include "game/shop/packs/PreOrderGiftController.h"

#include "game/menu/MainMenuController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"
#include "platform/Log.h"

namespace game {

void PreOrderGiftController::Build() {
    pack = IAPPackHelper::ReadShippedTable().GetPack(PackId());
    const PackPage page{.title = Loc("preorder.title"),
                        .picture = "shop/packs/gift",
                        .color = ui::kCoral,
                        .ribbon = ui::Hue::Teal,
                        .note = Loc("preorder.thanks"),
                        .onClose = [this] { OnHide(); },
                        .onTake = [this] { BTN_ClaimPreOrder(); }};
    // The page comes with a count-down text, which is hidden because the gift has no deadline
    // here.
    AddPackPage(Body(), pack, page).GetNode().SetActive(false);
    blur = ui::AddIcon(Body(), "icons/tick", 360).GetNode().SetActive(false);
}

void PreOrderGiftController::Init(int index, bool hasBought) {
    packIndex = index;
    // The tick is made in Build, so Init must come after it.
    blur->SetActive(hasBought);
}

void PreOrderGiftController::BTN_ClaimPreOrder() {
    platform::Log::Debug("an nut Clain roi roi");
    OnClickBuy();
}

void PreOrderGiftController::OnHide() {
    if (Close()) MainMenuController::ContinueChainAfterWin();
}

void PreOrderGiftController::OnClickBuy() {
    if (!Commit()) return;
    TakeOffer(pack.id, [this] {
        Prefs().SetInt(pack.id, 1);
        Prefs().SetInt(kWaitingKey, 0);
        // The key uses the index from Init, which must therefore be set before a claim.
        Prefs().SetInt(fmt::format("has_bought_sw_{}", packIndex), 1);
        GrantOnMenu(pack, "pre_order_pack_panel", Body().WorldPosition());
    });
    if (pack.ItemCount() > 0) MainMenuController::IncreaseItem(Body().WorldPosition());
    OnHide();
}

}  // namespace game
