/*
 * Creates foods and carries out what a tap or a topping does to them. Serving, tossing and merging
 * all end in DisposeFood, which hides the food and hands it to the factory's pool, so a caller
 * must stop using it after a true OnClick or a non-null MergeFood.
 */
#include "game/level/food/Food.h"

#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/food/FoodFactory.h"

namespace game {

Food& Food::Spawn(const FoodTemplate& from, Node& parent) {
    Node& node = parent.AddChild("Food");
    // The cast gives both branches the common type Food, which the conditional operator needs.
    Food& food = from.isCoffee ? static_cast<Food&>(node.Add<Coffee>(from.foodBase))
                               : node.Add<ComonFood>(from.foodBase, from.isToss);
    food.view = DishView::AddTo(node, food.IngredientIds());
    food.animator = node.Add<FoodAnimatorController>(food.view->GetNode());
    return food;
}

int Food::GetFoodValue(bool isEvent) const {
    return isEvent ? EventDataController::instance->GetFoodValue(IngredientIds())
                   : DataController::instance->GetFoodValue(IngredientIds());
}

void Food::DisposeFood() {
    GetNode().SetActive(false);
    FoodFactory::instance->DisposeFood(*this);
}

Food* ComonFood::MergeFood(int id) {
    std::vector<int> ids = IngredientIds();
    ids.push_back(id);
    const int mergedId = FoodFactory::instance->GetMergeFoodId(ids);
    // When no dish matches, this food stays in place, untouched.
    if (mergedId == FoodFactory::kNoFood) return nullptr;
    Food* merged = FoodFactory::instance->SpawnFoodById(mergedId, *GetNode().Parent());
    DisposeFood();
    return merged;
}

bool ComonFood::OnClick() {
    // The exchange stores this tap's time and returns the previous one, so a tap that merely hops
    // still counts as the first of a double tap. A wanted dish is served whatever the timing.
    const bool isDoubleTap = Time::Now() - std::exchange(clickTimeStamp, Time::Now()) < kDoubleTapSeconds;
    if (IsWanted(FoodId())) {
        CustomerFactory::instance->ServeFood(*this);
    } else if (isDoubleTap && !isToss) {
        TossInBin(FoodId());
    } else {
        Hop();
        return false;
    }
    DisposeFood();
    return true;
}

}  // namespace game
