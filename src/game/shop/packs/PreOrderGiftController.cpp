#include "game/shop/packs/PreOrderGiftController.h"

#include "game/menu/MainMenuController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"

namespace game {

void PreOrderGiftController::Build() {
    pack = IAPPackHelper::ReadShippedTable().GetPack(PackId());
    const PackPage page{.title = Loc("preorder.title"),
                        .picture = "shop/packs/gift",
                        .color = ui::kCoral,
                        .ribbon = ui::Hue::Teal,
                        .note = Loc("preorder.thanks"),
                        .onClose = [this] { OnHide(); },
                        .onTake = [this] { OnClickBuy(); }};
    AddPackPage(Body(), pack, page).GetNode().SetActive(false);
}

void PreOrderGiftController::OnHide() {
    if (Close()) MainMenuController::ContinueChainAfterWin();
}

void PreOrderGiftController::OnClickBuy() {
    if (!Commit()) return;
    TakeOffer(pack.id, [this] {
        Prefs().SetInt(pack.id, 1);
        Prefs().SetInt(kWaitingKey, 0);
        Prefs().SetInt("has_bought_sw_0", 1);
        GrantOnMenu(pack, "pre_order_pack_panel", Body().WorldPosition());
    });
    if (pack.ItemCount() > 0) MainMenuController::IncreaseItem(Body().WorldPosition());
    OnHide();
}

}  // namespace game
