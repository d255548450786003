/*
 * Lays out the two shapes of shop tile and holds what sales have in common: their log entries and
 * flying props. A tile's shop is found by looking for a ShopController among its parents; finding
 * none stands for the small ruby shop. The flights change no balance, so a caller must grant the
 * goods itself.
 */
#include "game/shop/tiles/Tile.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/FlyingProp.h"
#include "game/shop/Offer.h"
#include "game/shop/ShopController.h"

namespace game {
namespace {

constexpr float kPropScatter = 0.405f;
constexpr float kPropHomeSeconds = 0.25f;
/// Each prop takes this much longer than the one before.
constexpr float kPropLag = 0.06f;

}  // namespace

Tile AddTile(Node& grid, std::string name, std::string_view sprite) {
    Node& node = ui::AddCardRow(grid, {518, 298}, sprite, 6).SetName(std::move(name));
    Node& picture = ui::AddBox(node, {190, 210}, "Picture");
    ui::AddGlow(picture, 280);
    return {node, picture, ui::AddColumn(node, 6, {kTileButtonSize.x + 6, 0})};
}

Node& AddTallTile(Node& row, std::string name, const ui::Words& title, std::string_view picture, float width,
                  std::string_view sprite) {
    Node& tile = ui::AddCardColumn(row, {width, 610}, sprite, 4).SetName(std::move(name));
    tile.Get<Column>()->SetOptions({.spacing = 4, .padding = {14, 20, 14, 130}, .align = anchor::kTop});
    ui::AddLabel(tile, title, ui::Plain(36), {width - 40, 72});
    // Callers look this box up by the name "Stage". It is 28 narrower than the tile, 14 for each
    // side's padding: 284 in a tile of 312.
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
    LogShopSale(!shop ? "shop_mini_ingame" : shop->IsInGame() ? "shop_full_ingame" : "shop_full_inhome", rubies);
}

void LogShopSale(const std::string& shopLabel, int rubies) {
    ORVController::SetProperty("inapp_type", shopLabel);
    FirebaseTrackings::LogEventShopBuySuccess(shopLabel, DataController::Instance().idIAP);
    LogOfferRubies(rubies);
}

void FlyRubiesToCounter(const Node& tile) {
    const auto* shop = tile.GetInParents<ShopController>();
    if (!shop) return ui::BurstSparkles(tile.WorldPosition().XY());
    constexpr int kProps = 5;
    FlyingProp ruby{
        .sprite = "icons/ruby", .scatter = kPropScatter, .scatterSeconds = 0.5f, .homeSeconds = kPropHomeSeconds};
    for (int i = 0; i < kProps; ++i) {
        // The shop may close during the flight, so the icon is held as a Ref and tested on
        // arrival.
        ruby.Launch(tile.WorldPosition(), shop->RubyIcon(), [icon = Ref<Node>(shop->RubyIcon())] {
            AudioController::PlaySfx("sfx/ruby");
            if (icon) PopIcon(*icon);
        });
        // Over five props the scatter grows from 0.5 to 0.74 seconds and the way home from 0.25 to
        // 0.49.
        ruby.scatterSeconds += kPropLag;
        ruby.homeSeconds += kPropLag;
    }
}

void FlyItems(const Node& tile, std::string sprite, int count, const Node& target, const Action& onArrival) {
    FlyingProp item{
        .sprite = std::move(sprite), .scatter = kPropScatter, .scatterSeconds = 0.75f, .homeSeconds = kPropHomeSeconds};
    // The scatter time stays the same; the way home grows, 0.25, 0.31, 0.37, which spaces the
    // arrivals. A count of 0 launches nothing.
    for (int i = 0; i < count; ++i) {
        item.Launch(tile.WorldPosition(), target, onArrival);
        item.homeSeconds += kPropLag;
    }
}

void PopIcon(Node& icon) {
    constexpr float kSeconds = 0.1f;
    Animate(icon, "pop").RealTime().Run(kSeconds, Ease::Linear, [&icon](float share) {
        // Starts at 1.25 and is back at 1 after about 0.09 seconds, when 3.34 times the root of
        // the time reaches 1; min holds it there to the end.
        icon.SetScale(1.25f - 0.25f * std::min(1.f, 3.34f * std::sqrt(share * kSeconds)));
    });
}

}  // namespace game
