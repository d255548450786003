#include "game/shop/tiles/GoldPassTile.h"

#include "game/events/ChristmasNightDataController.h"
#include "game/events/EventPassDataController.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/Tile.h"

namespace game {
namespace {

struct GoldPass {
    const char* name;
    const char* picture;
    bool (*isActive)();
    // The event's preferences.
    const char* introducedKey;
    const char* takenKey;
    const char* endedKey;
    void (*openFromShop)();

    bool IsOffered() const {
        return isActive() && Prefs().GetInt(introducedKey) == 1 && Prefs().GetInt(takenKey) == 0 &&
               Prefs().GetInt(endedKey) == 0;
    }
};

// TODO(unbuilt): open GoldPassPanelController and ChristmasNightGoldPanelController with isOpenInShop set.
constexpr GoldPass kPasses[] = {
    {"EventPassTile", "icons/crown", EventPassDataController::GetActiveEvent, "HasShowEventPass", "ep_BuyPack",
     "EP_Set_Active_False", [] {}},
    {"ChristmasNightTile", "icons/skin_santa", ChristmasNightDataController::GetActiveEvent, "HasShowChristmasNight",
     "cn_BuyPack", "CN_Set_Active_False", [] {}},
};

}  // namespace

void AddGoldPassTiles(Node& row) {
    for (const GoldPass& pass : kPasses) {
        if (!pass.IsOffered()) continue;
        Node& tile = AddTallTile(row, pass.name, Loc("shop.gold_pass"), pass.picture, 290, "ui/card_gold");
        ui::AddLabel(tile, Loc("shop.gold_pass_info"), ui::kNote, {250, 186});
        const auto open = [&pass, &tile] {
            tile.GetInParents<ShopController>()->OnHide();
            pass.openFromShop();
        };
        PinToFoot(
            ui::AddButton(tile, "Open", Loc("common.open"), open, {.hue = ui::Hue::Gold, .size = kTileButtonSize}));
    }
}

}  // namespace game
