#pragma once

#include "game/Prelude.h"
#include "game/config/LevelData.h"

namespace game {

/// The five event levels around `level`, as stops on a road: won, next, or still out of reach.
void AddEventLevelStrip(Node& column, const LevelData& level);

}  // namespace game
