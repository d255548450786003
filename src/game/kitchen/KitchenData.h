#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/config/RestaurantData.h"
#include "game/level/food/FoodBaseAsset.h"

namespace game {

struct StationKind;

/// The ways in which a machine shows that it is at work.
struct MachineEffects {
    bool shake = false;   ///< It hums.
    bool rattle = false;  ///< It is shaken hard.
    bool pour = false;    ///< It tips forward.
    bool lid = false;     ///< Its front layer clatters.
    bool rise = false;    ///< The food sits behind it, and pops up when done.
    bool fill = false;    ///< The food fills from below.
    bool steam = false;
    bool flame = false;
    bool bubbles = false;
};

/// One entry of a kitchen file: a row of like machines or plates, or a single holder. Lengths are in world units.
struct StationData {
    std::string name;
    const StationKind* kind = nullptr;
    std::string stem;   ///< What its sprites' names start with.
    int machineId = 0;  ///< The machine whose upgrades it follows, if any.
    int foodId = 0;     ///< The ingredient that it makes or holds, if any.
    std::string to;     ///< The station that it passes food on to.
    std::vector<Vec2> at;
    Vec2 size;  ///< Of each unit's tap area.
    std::optional<Vec2> base;
    Vec2 baseSize;
    Vec2 foodAt;
    Vec2 clockAt;
    std::vector<Vec2> slots;
    MachineEffects effects;
    std::string sound;
    std::string layout;
    std::vector<std::string> after;  ///< The toppings that hop when this one fits nowhere.
    std::string holder;              ///< The holder that hops when the dish is not ready for this topping.
};

struct IngredientArt {
    int id = 0;
    std::string stem;
    float thickness = 0;  ///< How far it lifts the layers above it.
};

/// A kitchen file (assets/kitchens/<id>.json), with its names resolved against the restaurant's record.
struct KitchenData {
    /// Throws platform::JsonError, naming the field, for anything malformed or unknown.
    static KitchenData Parse(std::string_view text, RestaurantData restaurant);
    /// The shipped kitchen, read once. Throws std::runtime_error, naming file and field.
    static const KitchenData& Load(int restaurantId);

    const StationData* FindStation(std::string_view name) const;
    const FoodTemplate* FindFood(int foodId) const;
    const IngredientArt& Ingredient(int id) const;

    RestaurantData restaurant;
    std::vector<StationData> stations;
    std::vector<FoodBaseAsset> dishes;  ///< What customers order.
    std::vector<FoodTemplate> foods;    ///< The dishes, every step on the way to them, and each ingredient alone.
    std::vector<IngredientArt> ingredients;
};

// Paths under the asset folder.
std::string KitchenFile(int restaurantId);
std::string RestaurantFile(int restaurantId);
std::string LevelFile(int restaurantId, int levelId);

}  // namespace game
