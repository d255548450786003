#pragma once

#include "game/widgets/Widgets.h"

// What the panels that offer items in a level have in common.
namespace game {

/// The item among rays, with how many of it are meant.
void AddItemShowcase(Node& column, int itemId, int quantity);
/// The player's rubies, kept up to date, in the top left corner of a panel's body.
void AddRubyCounter(Node& body, Action onPlus);

}  // namespace game
