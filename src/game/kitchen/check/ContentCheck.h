#pragma once

#include "game/kitchen/check/Problems.h"

namespace game {

/// The numbers of all shipped restaurants, those of the events last.
std::vector<int> ShippedRestaurants();

/// Checks every shipped restaurant record, kitchen file and level. The art is checked by `CheckKitchenArt`.
Problems CheckAllContent();

}  // namespace game
