#include "game/shop/tiles/Tile.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/shop/Offer.h"
#include "game/shop/ShopController.h"

namespace game {

Tile AddTile(Node& grid, std::string name, std::string_view sprite) {
    Node& node = ui::AddCardRow(grid, {518, 298}, sprite, 6).SetName(std::move(name));
    Node& picture = ui::AddBox(node, {210, 210}, "Picture");
    ui::AddGlow(picture, 280);
    return {node, picture, ui::AddColumn(node, 6, {256, 0})};
}

Node& AddTallTile(Node& row, std::string name, const ui::Words& title, std::string_view picture, float width,
                  std::string_view sprite) {
    Node& tile = ui::AddCardColumn(row, {width, 610}, sprite, 4).SetName(std::move(name));
    tile.Get<Column>()->SetOptions({.spacing = 4, .padding = {14, 20, 14, 130}, .align = anchor::kTop});
    ui::AddLabel(tile, title, ui::Plain(36), {width - 40, 72});
    Node& stage = ui::AddBox(tile, {width - 28, 190}, "Stage");
    ui::AddGlow(stage, 300);
    ui::AddIcon(stage, picture, 190);
    return tile;
}

void PinToFoot(const ui::PushButton& button) {
    ui::Pin(button.GetNode(), anchor::kBottom, {0, 80});
}

void LogShopSale(const Node& tile, int rubies) {
    const auto* shop = tile.GetInParents<ShopController>();
    const char* kind = !shop ? "shop_mini_ingame" : shop->IsInGame() ? "shop_full_ingame" : "shop_full_inhome";
    ORVController::SetProperty("inapp_type", kind);
    FirebaseTrackings::LogEventShopBuySuccess(kind, DataController::Instance().idIAP);
    LogOfferRubies(rubies);
}

void FlyRubiesToCounter(const Node& tile) {
    const auto* shop = tile.GetInParents<ShopController>();
    if (!shop) return ui::BurstSparkles(tile.WorldPosition().XY());
    ui::FlyIn({.sprite = "icons/ruby",
               .from = tile.WorldPosition().XY(),
               .to = shop->RubyIcon().WorldPosition().XY(),
               .count = 5,
               .clip = "sfx/ruby"});
}

}  // namespace game
