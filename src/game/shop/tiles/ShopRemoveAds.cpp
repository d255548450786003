/*
 * Sells the end of the ads and hides the tiles that offer it. Each such tile carries a component
 * that polls the save and switches the tile off once RemoveAds is nonzero.
 */
#include "game/shop/tiles/ShopRemoveAds.h"

#include "game/data/DataController.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"
#include "game/shop/tiles/Tile.h"

namespace game {

void ShopRemoveAds::AddTo(Node& row) {
    Node& tile = AddTallTile(row, "RemoveAds", Loc("noads.title"), "icons/no_ads", 280);
    ui::AddLabel(tile, Loc("noads.info"), ui::kNote, {250, 186});
    PinToFoot(AddTakeButton(tile, OnBtnBuyClick, kTileButtonSize));
    ShowWhileAdsLast(tile);
}

void ShopRemoveAds::ShowWhileAdsLast(Node& tile) {
    // Runs the check at once, so a tile no longer needed is hidden from the start.
    tile.Add<ShopRemoveAds>().Update();
}

void ShopRemoveAds::OnBtnBuyClick() {
    TakeOffer(ProductId("removeads"), {});
    ui::ShowToast(Loc("noads.info"));
}

void ShopRemoveAds::Update() {
    if (DataController::Instance().RemoveAds() != 0) GetNode().SetActive(false);
}

}  // namespace game
