/*
 * Hands out foods by id, from the pool before making new ones, and matches ingredient lists to
 * templates.
 */
#include "game/level/food/FoodFactory.h"

#include <numeric>

#include "game/level/food/Pool.h"

namespace game {

Food* FoodFactory::SpawnFoodById(int id, Node& parent) {
    if (Food* food = TakeFromPool(foodsPool, id)) {
        food->GetNode().SetParent(parent);
        // A pooled food comes back hidden and wherever it was left, so its place, scale and
        // visibility are reset.
        food->GetNode().SetPosition(Vec3{}).SetScale(1).SetActive(true);
        return food;
    }
    const FoodTemplate* from = FindTemplate(id);
    return from ? &Food::Spawn(*from, parent) : nullptr;
}

int FoodFactory::GetMergeFoodId(const std::vector<int>& ids) const {
    const FoodTemplate* merged = FindTemplate(std::accumulate(ids.begin(), ids.end(), 0));
    if (!merged) return kNoFood;
    // The sum alone can mislead: ingredients 1 and 2 add up to 3, but a dish 3 made only of
    // ingredient 3 is refused here.
    const auto isHeld = [merged](int id) { return std::ranges::count(merged->foodBase.ingredientIds, id) > 0; };
    return std::ranges::all_of(ids, isHeld) ? merged->foodBase.foodId : kNoFood;
}

const FoodTemplate* FoodFactory::FindTemplate(int id) const {
    const auto found =
        std::ranges::find_if(foodTemplates, [id](const auto& each) { return each.foodBase.foodId == id; });
    return found == foodTemplates.end() ? nullptr : &*found;
}

}  // namespace game
