#pragma once

#include "game/Prelude.h"

namespace game {

/// Adds a way in to the gold pass of each live event that is running for the player and whose pass is not taken.
void AddGoldPassTiles(Node& row);

}  // namespace game
