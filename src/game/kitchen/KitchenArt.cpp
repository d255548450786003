/*
 * Turns the names of machines and ingredients into sprite names and looks these up in the assets,
 * falling back from higher to lower upgrade levels. The icon functions try their endings in turn
 * and return an empty string when none matches, while `FindKitchenSprite` returns null.
 */
#include "game/kitchen/KitchenArt.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/assets/Assets.h"
#include "game/config/RestaurantData.h"

namespace game {

namespace {

// Each ending is tried at all levels before the next one, so a low-level "_icon" wins over a plain
// sprite of the exact level.
std::string FirstOf(int restaurantId, const std::string& stem, std::initializer_list<const char*> endings, int level) {
    for (const char* ending : endings) {
        const std::string name = stem + ending;
        if (const Sprite* sprite = FindKitchenSprite(restaurantId, name, level)) return sprite->name;
    }
    return {};
}

}  // namespace

std::string_view Suffix(FoodLook look) {
    // Indexed by `FoodLook`, so the order must match the enum.
    constexpr std::string_view kSuffixes[] = {"_raw", "_cooked", "_burned", "_layer"};
    return kSuffixes[static_cast<int>(look)];
}

std::string SpriteStem(std::string_view name) {
    std::string stem;
    // `tolower` needs a non-negative value, hence the unsigned char.
    for (const unsigned char letter : name) stem += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    return stem;
}

const Sprite* FindKitchenSprite(int restaurantId, std::string_view stem, int level) {
    Assets& assets = App().GetAssets();
    const std::string name = fmt::format("kitchens/{}/items/{}", restaurantId, stem);
    // Level 2 tries "_2", "_1", then the bare name.
    for (; level > 0; --level) {
        if (const Sprite* sprite = assets.FindSprite(fmt::format("{}_{}", name, level))) return sprite;
    }
    return assets.FindSprite(name);
}

std::string RestaurantIcon(int restaurantId) {
    return FirstOf(restaurantId, "icon", {""}, 0);
}

std::string MachineIcon(const RestaurantData& restaurant, int machineId, int level) {
    return FirstOf(restaurant.id, SpriteStem(restaurant.GetMachineName(machineId)), {"_icon", ""}, level);
}

std::string IngredientIcon(const RestaurantData& restaurant, int ingredientId, int level) {
    return FirstOf(restaurant.id, SpriteStem(restaurant.GetIngredientName(ingredientId)), {"_icon", "", "_layer"},
                   level);
}

}  // namespace game
