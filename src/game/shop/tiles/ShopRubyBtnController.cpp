/*
 * Builds the ruby bundles of the shop's grid and sells them. Numbered bundles and the no-ads
 * bundle differ in id, title and trimmings, while Fill gives both the same component, pile and
 * button. A click grants the amount that was looked up when the tile was built.
 */
#include "game/shop/tiles/ShopRubyBtnController.h"

#include "game/analytics/ORVController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"
#include "game/shop/tiles/ShopRemoveAds.h"

namespace game {

// Number 3 becomes ProductId("ruby3"). BuyRubyBtnController gets its ids here too, so both shops
// name a bundle alike.
std::string ShopRubyBtnController::BundleId(int number) {
    return ProductId(fmt::format("ruby{}", number));
}

void ShopRubyBtnController::AddTo(Node& grid, int number) {
    Fill(AddTile(grid, fmt::format("Bundle{}", number)), BundleId(number), Loc(fmt::format("shop.ruby{}", number)));
}

void ShopRubyBtnController::AddRemoveAdsBundle(Node& grid) {
    const Tile tile = AddTile(grid, "NoAdsBundle", "ui/card_gold");
    Fill(tile, ProductId("ruby_noads"), Loc("noads.title"));
    ui::Pin(ui::AddIcon(tile.picture, "icons/no_ads", 96).GetNode(), anchor::kTopLeft, {36, -26});
    // Watches the whole tile, so the bundle goes, rubies and all, when the ads end.
    ShopRemoveAds::ShowWhileAdsLast(tile.node);
}

void ShopRubyBtnController::Fill(const Tile& tile, const std::string& idPack, const ui::Words& title) {
    auto& self = tile.node.Add<ShopRubyBtnController>(idPack, IAPPackHelper::GetPackRubyAmount(idPack));
    AddRubyPile(tile.picture, self.rubyAmount, 220);
    ui::AddLabel(tile.column, title, ui::Plain(36), {250, 110});
    AddTakeButton(
        tile.column, [&self] { self.OnClickBuyRuby(); }, kTileButtonSize);
}

void ShopRubyBtnController::OnClickBuyRuby() {
    TakeOffer(idPack, [this] { GrantRubies(rubyAmount, "shop_ruby"); });
    FlyRubiesToCounter(GetNode());
    LogShopSale(GetNode(), rubyAmount);
    // Just the bundle numbered 7, the last, reports this milestone.
    if (idPack == BundleId(kBundles)) ORVController::AdjustLog_Level(Milestone::RubyPack7);
}

}  // namespace game
