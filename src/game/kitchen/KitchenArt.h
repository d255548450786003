#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

struct RestaurantData;

// Kitchen sprites are found by name; docs/content.md lists the endings.

enum class FoodLook { Raw, Cooked, Burned, Served };

/// The ending of an ingredient's sprite for that look.
std::string_view Suffix(FoodLook look);

/// "Toast Plate" gives "toast_plate".
std::string SpriteStem(std::string_view name);

/// The sprite for an upgrade level: that level's own, else the nearest below, else the unnumbered one, else null.
const Sprite* FindKitchenSprite(int restaurantId, std::string_view stem, int level);

// Sprite names for the menus. They come in any size, so fit them. Empty where there is no picture.
std::string RestaurantIcon(int restaurantId);
std::string MachineIcon(const RestaurantData& restaurant, int machineId, int level);
std::string IngredientIcon(const RestaurantData& restaurant, int ingredientId, int level);

}  // namespace game
