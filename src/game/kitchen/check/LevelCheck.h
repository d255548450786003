#pragma once

#include <string_view>

#include "game/kitchen/check/Problems.h"

namespace game {

/// Checks the text of a level for all that would make it hang or misbehave in its restaurant's kitchen.
Problems CheckLevel(std::string_view text, int restaurantId, int levelId);

}  // namespace game
