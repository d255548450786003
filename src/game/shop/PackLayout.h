#pragma once

#include "game/shop/Packs.h"
#include "game/widgets/Widgets.h"

// What the offers' panels, cards and menu icons are made of.
namespace game {

/// The green button that takes an offer. Its node is called "Take".
ui::PushButton& AddTakeButton(Node& parent, Action onTake, Vec2 size = {380, 120});
/// A pile of rubies with its number, in a square of `size`.
ui::RewardCell& AddRubyPile(Node& parent, int amount, float size);
/// A cell for the pack's unlimited energy, if it has any, and one for each of its items.
Node& AddItemCells(Node& parent, const Pack& pack, int columns, float cellSize);
/// A red starburst with a word or two on it.
ui::Labelled AddSaleBurst(Node& parent, const ui::Words& words, float size);
/// A picture among rays in an arched niche.
Node& AddNiche(Node& parent, std::string_view sprite, Color color);

struct PackPage {
    ui::Words title;
    std::string picture;
    Color color;
    ui::Hue ribbon = ui::Hue::Red;
    /// On a starburst beside the picture, and under the contents. Either may be empty.
    ui::Words burst;
    ui::Words note;
    Action onClose;
    Action onTake;
};

/// The whole panel of a single pack. Returns the line for its count-down, which starts empty.
Text& AddPackPage(Node& body, const Pack& pack, const PackPage& page);

/// An offer's button on the edge of the map.
struct OfferIcon {
    Ref<Node> node;
    Ref<Image> picture;
    Ref<Text> countdown;
};

/// It starts hidden.
OfferIcon AddOfferIcon(Node& dock, std::string name, std::string_view sprite, Action onClick);
/// A small starburst on the icon's shoulder.
ui::Labelled AddIconBurst(const OfferIcon& icon, const ui::Words& words);

}  // namespace game
