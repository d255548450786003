#pragma once

#include "engine/render/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/widgets/Style.h"
#include "game/widgets/Words.h"

namespace game::ui {

/// A widget that is no more than a node with a text somewhere in it.
struct Labelled {
    Node& node;
    Text& text;
};

// A side left at 0 follows the content.
Node& AddRow(Node& parent, float spacing = 20, Vec2 size = {}, Vec2 align = anchor::kCentre);
Node& AddColumn(Node& parent, float spacing = 20, Vec2 size = {}, Vec2 align = anchor::kCentre);
Node& AddGrid(Node& parent, int columns, float spacing = 20);
/// An empty rectangle: a gap in a row or column, or room to place things freely in.
Node& AddBox(Node& parent, Vec2 size, std::string name = "Box");
/// Takes `node` out of its parent's row or column and puts its centre at a point of the parent's rectangle.
Node& Pin(Node& node, Vec2 anchorPoint, Vec2 offset = {});

/// It wraps, then shrinks, to stay within `size`, or within the row or column that it is in.
Text& AddLabel(Node& parent, const Words& words, const TextStyle& style = kBody, Vec2 size = {});
/// Without a size, a picture has its own. Nine-slice sprites stretch; others keep their shape.
Image& AddPicture(Node& parent, std::string_view sprite, Vec2 size = {});
Image& AddIcon(Node& parent, std::string_view sprite, float size = 72);
/// A nine-slice sprite that follows its parent's rectangle, behind the other children.
Image& AddBackground(Node& parent, std::string_view sprite, Insets margins = {});

/// A padded row or column on a nine-slice sprite: "ui/well", "ui/card", "ui/card_gold", "ui/cell", "ui/plate_dark".
Node& AddCardRow(Node& parent, Vec2 size = {}, std::string_view sprite = "ui/well", float spacing = 20);
Node& AddCardColumn(Node& parent, Vec2 size = {}, std::string_view sprite = "ui/card", float spacing = 12);

/// An icon with a number after it.
Labelled AddAmount(Node& parent, std::string_view icon, const Words& amount, float iconSize = 64);
/// A strip with an icon and a name on the left, and the value, which is the text returned, on the right.
Labelled AddStatRow(Node& parent, std::string_view icon, const Words& name, const Words& value, float width = 600);
Labelled AddRibbon(Node& parent, const Words& title, float width, Hue hue = Hue::Red);
/// A small red, gold or green sign, such as "New".
Labelled AddTag(Node& parent, const Words& words, Hue hue = Hue::Red);

/// The root of the scene loaded last, which is where panels and effects go.
Node& FrontScene();
/// That scene's canvas for what flies over everything and takes no taps.
Node& EffectsCanvas();

}  // namespace game::ui
