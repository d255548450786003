/*
 * Builds the ruby bundle's tile and sells it. The amount and the shop's label are settled when the
 * tile is built; a click then commits the panel, takes the offer, logs the sale and closes the
 * panel, in that order.
 */
#include "game/shop/tiles/BuyRubyBtnController.h"

#include "game/level/GameController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"
#include "game/shop/tiles/ShopRubyBtnController.h"

namespace game {

void BuyRubyBtnController::AddTo(Node& row, int number) {
    const std::string id = ShopRubyBtnController::BundleId(number);
    Node& tile = AddTallTile(row, "Bundle", Loc(fmt::format("shop.ruby{}", number)), {}, 312);
    auto& self =
        tile.Add<BuyRubyBtnController>(id, IAPPackHelper::GetPackRubyAmount(id), Find<GameController>() != nullptr);
    // No picture fills the stage, so it grows from 190 to 370 high for the pile.
    Node& stage = tile.FindChild("Stage")->SetSize({284, 370});
    AddRubyPile(stage, self.rubyAmount, 280);
    PinToFoot(AddTakeButton(
        tile, [&self] { self.OnClick(); }, kTileButtonSize));
}

void BuyRubyBtnController::OnClick() {
    Panel& rootPanel = *GetNode().GetInParents<Panel>();
    // A refused commit ends the click before anything is granted or logged.
    if (!rootPanel.Commit()) return;
    TakeOffer(idPack, [this] { GrantRubies(rubyAmount, "shop_panel"); });
    LogShopSale(ShopLabel(), rubyAmount);
    rootPanel.Close();
}

}  // namespace game
