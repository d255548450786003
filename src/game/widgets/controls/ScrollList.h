#pragma once

#include "engine/ui/ScrollView.h"
#include "game/widgets/Basics.h"

namespace game::ui {

/// A window that scrolls, with a thumb along its edge. Add the rows or cards to its `Content()`, which is a column
/// or, for the horizontal kind, a row.
ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size,
                          ScrollView::Direction direction = ScrollView::Direction::Vertical, float spacing = 16);

}  // namespace game::ui
