/*
 * Reads a kitchen file into `KitchenData`, swapping the names in it for ids, points, flags and
 * station kinds. `Load` reads the restaurant's record first, then hands the kitchen text to
 * `Parse`, which resolves the stations and afterwards builds the menu from the dishes. A food's id
 * is the sum of its ingredients' ids, so `FindFood` can find a half-built dish by its sum. Errors
 * gain the field, the station and at last the file as they pass outwards.
 */
#include "game/kitchen/KitchenData.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/Assets.h"
#include "game/config/LevelData.h"
#include "game/kitchen/KitchenArt.h"
#include "game/kitchen/StationKinds.h"
#include "platform/json/Json.h"

namespace game {

namespace {

using platform::JsonError;
using Names = std::vector<std::string>;
using Numbers = std::vector<float>;

/// A station as it is written.
struct StationText {
    // Still plain names and number lists. `Resolve` takes an empty one as left out, and either
    // fills in a default or throws.
    std::string name, kind, machine, food, to, holder, sound, layout;
    std::vector<Numbers> at, slots;
    Numbers size, base, baseSize, foodAt, clockAt;
    Names effects, after;

    void Fields(auto& field) {
        // These strings are the keys of the kitchen file, so renaming one breaks the files that
        // use it.
        field("name", name);
        field("kind", kind);
        field("machine", machine);
        field("food", food);
        field("to", to);
        field("holder", holder);
        field("sound", sound);
        field("at", at);
        field("slots", slots);
        field("size", size);
        field("base", base);
        field("baseSize", baseSize);
        field("foodAt", foodAt);
        field("clockAt", clockAt);
        field("effects", effects);
        field("layout", layout);
        field("after", after);
    }
};

struct KitchenText {
    std::vector<StationText> stations;
    // The order of names within a dish matters, because each leading part of it becomes a food
    // too.
    std::vector<Names> dishes;
    Names neverTossed;
    std::map<std::string, float> thickness;

    void Fields(auto& field) {
        field("stations", stations);
        field("dishes", dishes);
        field("neverTossed", neverTossed);
        field("thickness", thickness);
    }
};

// An empty list gives the fallback, (0, 0) unless the caller names another. With std::nullopt as
// fallback the point is required, and an empty list throws like any other wrong count.
Vec2 ToPoint(const Numbers& numbers, const char* field, std::optional<Vec2> fallback = Vec2{}) {
    if (numbers.empty() && fallback) return *fallback;
    if (numbers.size() != 2) throw JsonError("expected two numbers").Within(field);
    return {numbers[0], numbers[1]};
}

std::vector<Vec2> ToPoints(const std::vector<Numbers>& list, const char* field) {
    std::vector<Vec2> points;
    points.reserve(list.size());
    // No fallback here: an empty pair inside a list is an error, though the list itself may be
    // empty.
    for (const Numbers& numbers : list) points.push_back(ToPoint(numbers, field, std::nullopt));
    return points;
}

MachineEffects ToEffects(const Names& names) {
    using E = MachineEffects;
    // Pointers to members let one loop set whichever flag a name stands for.
    const std::map<std::string_view, bool E::*> known{
        {"shake", &E::shake}, {"rattle", &E::rattle}, {"pour", &E::pour},   {"lid", &E::lid},        {"rise", &E::rise},
        {"fill", &E::fill},   {"steam", &E::steam},   {"flame", &E::flame}, {"bubbles", &E::bubbles}};
    MachineEffects effects;
    for (const std::string& name : names) {
        if (!known.contains(name)) throw JsonError(fmt::format("no effect is called \"{}\"", name)).Within("effects");
        effects.*known.at(name) = true;
    }
    return effects;
}

// Finds the id of the first record whose name matches exactly, including case and blanks. Throws
// with the name and the field when there is none, so a misspelt name stops the load.
template <class Record>
int IdOf(const std::vector<Record>& records, std::string Record::*nameOf, const std::string& name, const char* field) {
    for (const Record& record : records) {
        if (record.*nameOf == name) return record.id;
    }
    throw JsonError(fmt::format("the restaurant's record has no \"{}\"", name)).Within(field);
}

int IngredientId(const RestaurantData& restaurant, const std::string& name, const char* field) {
    return IdOf(restaurant.ingredients, &IngredientData::ingredientName, name, field);
}

StationData Resolve(const StationText& text, const RestaurantData& restaurant) {
    StationData station{.name = text.name,
                        .kind = FindStationKind(text.kind),
                        .stem = SpriteStem(text.name),
                        .to = text.to,
                        .at = ToPoints(text.at, "at"),
                        .size = ToPoint(text.size, "size"),
                        .baseSize = ToPoint(text.baseSize, "baseSize"),
                        .foodAt = ToPoint(text.foodAt, "foodAt"),
                        .slots = ToPoints(text.slots, "slots"),
                        .effects = ToEffects(text.effects),
                        .sound = text.sound.empty() ? "" : "sfx/" + text.sound,
                        .layout = text.layout,
                        .after = text.after,
                        .holder = text.holder};
    // Must come before the first use of `kind` below, since an unknown kind leaves it null.
    if (!station.kind) throw JsonError(fmt::format("no kind is called \"{}\"", text.kind)).Within("kind");
    if (station.at.empty()) throw JsonError("expected at least one place").Within("at");
    // Stays unset when left out, which differs from a base at (0, 0).
    if (!text.base.empty()) station.base = ToPoint(text.base, "base");
    // The default place scales with the tap area, but is never lower than 0.4: a size of 2 by 1
    // gives (0.8, 0.4), and 2 by 2 gives (0.8, 0.7).
    station.clockAt =
        ToPoint(text.clockAt, "clockAt", Vec2{station.size.x * 0.4f, std::max(station.size.y * 0.35f, 0.4f)});
    if (station.kind->FollowsMachine()) {
        // A station that bears its machine's name need not repeat it; the same goes for its food
        // below.
        const std::string& machine = text.machine.empty() ? text.name : text.machine;
        station.machineId = IdOf(restaurant.machines, &MachineData::machineName, machine, "machine");
    }
    if (station.kind->HasFood())
        station.foodId = IngredientId(restaurant, text.food.empty() ? text.name : text.food, "food");
    return station;
}

/// Adds a food unless it is known. Two different foods cannot share a sum.
void AddFood(KitchenData& kitchen, const FoodBaseAsset& food) {
    const FoodTemplate* known = kitchen.FindFood(food.foodId);
    if (!known) return kitchen.foods.push_back({food});
    // The same ingredients in another order count as the same food, and the first order stays.
    // Ingredients 1 + 4 and 2 + 3 both add up to 5, so a kitchen with both is refused.
    if (!std::ranges::is_permutation(known->foodBase.ingredientIds, food.ingredientIds)) {
        throw JsonError(fmt::format("two different foods add up to {}", food.foodId)).Within("dishes");
    }
}

void ReadMenu(KitchenData& kitchen, const KitchenText& text) {
    for (const IngredientData& ingredient : kitchen.restaurant.ingredients) {
        kitchen.ingredients.push_back({ingredient.id, SpriteStem(ingredient.ingredientName)});
        // Each ingredient alone is a food whose sum is its own id. These go in first, so a dish
        // that adds up to another ingredient's id is caught as well.
        AddFood(kitchen, {ingredient.id, {ingredient.id}});
    }
    for (const auto& [name, thickness] : text.thickness) {
        // The pointer cannot be null: `IngredientId` throws for an unknown name, and the loop
        // above has added all the ingredients of the record.
        FindById(kitchen.ingredients, IngredientId(kitchen.restaurant, name, "thickness"))->thickness = thickness;
    }
    for (const Names& names : text.dishes) {
        FoodBaseAsset dish;
        for (const std::string& name : names) {
            dish.ingredientIds.push_back(IngredientId(kitchen.restaurant, name, "dishes"));
            dish.foodId += dish.ingredientIds.back();
            // Called inside the loop, so that every step is added and not just the finished dish.
            // Ingredients 1, 2 and 4 give the foods 1, 3 and 7; food 1 is known already and is
            // passed over.
            AddFood(kitchen, dish);
        }
        kitchen.dishes.push_back(std::move(dish));
    }
    // The flags are set last, when the list of foods is complete.
    for (FoodTemplate& food : kitchen.foods) {
        for (const std::string& name : text.neverTossed) {
            // Marks the ingredient on its own, not the dishes that contain it, as their sums
            // differ.
            food.isToss |= IngredientId(kitchen.restaurant, name, "neverTossed") == food.foodBase.foodId;
        }
        for (const StationData& station : kitchen.stations) {
            food.isCoffee |= station.kind->family == StationFamily::Fountain && station.foodId == food.foodBase.foodId;
        }
    }
}

/// Passes the file's text to `read`, and puts the file's name before whatever goes wrong.
auto ReadAsset(const std::string& path, auto read) {
    try {
        const auto text = App().GetAssets().ReadText(path);
        if (!text) throw std::runtime_error("the file is missing");
        return read(*text);
    } catch (const std::exception& error) {
        // Whatever was thrown leaves as a std::runtime_error with the path in front, so callers of
        // `Load` have one type to catch.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

KitchenData KitchenData::Parse(std::string_view text, RestaurantData restaurant) {
    const auto written = platform::FromJsonText<KitchenText>(text);
    KitchenData kitchen{.restaurant = std::move(restaurant)};
    for (const StationText& station : written.stations) {
        try {
            kitchen.stations.push_back(Resolve(station, kitchen.restaurant));
        } catch (const JsonError& error) {
            // Only resolved stations have been added, so the size is the index of the one that
            // failed: when the third fails, it is "[2]".
            throw error.Within(fmt::format("[{}]", kitchen.stations.size())).Within("stations");
        }
    }
    // Has to follow the stations, because it searches them for fountains to find the coffees.
    ReadMenu(kitchen, written);
    return kitchen;
}

const KitchenData& KitchenData::Load(int restaurantId) {
    // A std::map does not move its values when it grows, so references handed out earlier, such as
    // the one in `Kitchen`, stay valid while other restaurants load. A failed load stores nothing,
    // and the next call tries again.
    auto& loaded = App().Shared<std::map<int, KitchenData>>();
    if (const auto found = loaded.find(restaurantId); found != loaded.end()) return found->second;
    const auto restaurant = ReadAsset(RestaurantFile(restaurantId), platform::FromJsonText<RestaurantData>);
    const auto parse = [&](const std::string& text) { return Parse(text, restaurant); };
    return loaded.emplace(restaurantId, ReadAsset(KitchenFile(restaurantId), parse)).first->second;
}

const StationData* KitchenData::FindStation(std::string_view name) const {
    const auto found = std::ranges::find(stations, name, &StationData::name);
    return found == stations.end() ? nullptr : &*found;
}

const FoodTemplate* KitchenData::FindFood(int foodId) const {
    const auto found = std::ranges::find_if(foods, [&](const auto& each) { return each.foodBase.foodId == foodId; });
    return found == foods.end() ? nullptr : &*found;
}

const IngredientArt& KitchenData::Ingredient(int id) const {
    // Throws for an unknown id, unlike the two lookups above, which return null.
    if (const IngredientArt* found = FindById(ingredients, id)) return *found;
    throw std::out_of_range(fmt::format("Restaurant {} has no ingredient {}", restaurant.id, id));
}

std::string KitchenFile(int restaurantId) {
    return fmt::format("kitchens/{}.json", restaurantId);
}

std::string RestaurantFile(int restaurantId) {
    // Records and levels of event restaurants lie in a folder of their own, while kitchen files
    // share one folder for all ids.
    const char* folder = restaurantId >= kFirstEventChapter ? "data/Events" : "data";
    return fmt::format("{}/RestaurantsData/res_config_{}.json", folder, restaurantId);
}

std::string LevelFile(int restaurantId, int levelId) {
    const char* folder = restaurantId >= kFirstEventChapter ? "data/Events" : "data";
    // Restaurant first, then level: level 3 of restaurant 2 ends in "level_2_3.json".
    return fmt::format("{}/LevelsData/level_{}_{}.json", folder, restaurantId, levelId);
}

}  // namespace game
