#pragma once

#include "game/widgets/Widgets.h"

// What the shop's tiles have in common.
namespace game {

/// Wide enough for a one-word label after an icon, such as "Watch" in every language.
constexpr Vec2 kTileButtonSize{270, 104};

/// A wide tile, for the grids of boosters and rubies: a picture on the left, words and a button on the right.
struct Tile {
    Node& node;
    Node& picture;
    Node& column;
};

Tile AddTile(Node& grid, std::string name, std::string_view sprite = "ui/card");

/// A tall tile, for the row of packages: a column under a title and a glowing picture.
Node& AddTallTile(Node& row, std::string name, const ui::Words& title, std::string_view picture, float width,
                  std::string_view sprite = "ui/card");
/// Pins a tall tile's button to its foot.
void PinToFoot(const ui::PushButton& button);

/// Logs that the offer just taken through `tile` gave these rubies, and in which of the three shops.
void LogShopSale(const Node& tile, int rubies);
/// The same, for a tile that knows its shop: "shop_full_inhome", "shop_full_ingame" or "shop_mini_ingame".
void LogShopSale(const std::string& shopLabel, int rubies);

// These are only for show.

/// Rubies fly from the tile to the counter of the shop that it is in.
void FlyRubiesToCounter(const Node& tile);
/// Items scatter from the tile together and reach `target` one after the other, each calling `onArrival`.
void FlyItems(const Node& tile, std::string sprite, int count, const Node& target, const Action& onArrival = {});
/// The jolt of an icon that a prop has just reached.
void PopIcon(Node& icon);

}  // namespace game
