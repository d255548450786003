#pragma once

#include "game/kitchen/KitchenData.h"
#include "game/kitchen/check/Problems.h"

namespace game {

/// Checks that the stations fit together and that every dish can be made as soon as it can be ordered.
Problems CheckKitchen(const KitchenData& kitchen);

/// Checks that no sprite is missing that the kitchen cannot do without.
Problems CheckKitchenArt(const KitchenData& kitchen);

}  // namespace game
