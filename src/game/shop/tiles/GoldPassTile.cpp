/*
 * Offers the gold passes of the listed events in the shop. AddGoldPassTiles checks each entry as
 * the row is built and skips those not on offer; a tile's button closes the shop and opens that
 * event's pass panel.
 */
#include "game/shop/tiles/GoldPassTile.h"

#include "game/events/pass/GoldPassPanelController.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/Tile.h"

namespace game {
namespace {

struct GoldPass {
    const char* name;
    const char* picture;
    const Pass& event;

    // All four conditions must hold; a nonzero endMarkedKey withdraws the offer even while the
    // event is active.
    bool IsOffered() const {
        return event.Data().active && event.IsShown() && !event.HasGoldPass() &&
               Prefs().GetInt(event.endMarkedKey) == 0;
    }
};

constexpr GoldPass kPasses[] = {
    {"EventPassTile", "icons/crown", kEventPass},
    {"ChristmasNightTile", "icons/skin_santa", kChristmasNight},
};

void BTN_Click_OpenGoldPass(const Node& tile, const Pass& event) {
    tile.GetInParents<ShopController>()->OnHide();
    GoldPassPanelController::OpenFromShop(event);
}

}  // namespace

void AddGoldPassTiles(Node& row) {
    for (const GoldPass& pass : kPasses) {
        if (!pass.IsOffered()) continue;
        Node& tile = AddTallTile(row, pass.name, Loc("shop.gold_pass"), pass.picture, 290, "ui/card_gold");
        ui::AddLabel(tile, Loc("shop.gold_pass_info"), ui::kNote, {250, 186});
        // The reference to `pass` outlives the loop because kPasses has static storage.
        const auto open = [&pass, &tile] { BTN_Click_OpenGoldPass(tile, pass.event); };
        PinToFoot(
            ui::AddButton(tile, "Open", Loc("common.open"), open, {.hue = ui::Hue::Gold, .size = kTileButtonSize}));
    }
}

}  // namespace game
