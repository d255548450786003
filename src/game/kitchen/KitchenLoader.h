#pragma once

#include "game/kitchen/Kitchen.h"

namespace game {

/// Builds a restaurant's room, counter and stations under `parent`, with its `FoodFactory` and `ProductFactory`, as the
/// player has upgraded it. The level to be played must have been chosen.
Kitchen& BuildKitchen(Node& parent, int restaurantId);

}  // namespace game
