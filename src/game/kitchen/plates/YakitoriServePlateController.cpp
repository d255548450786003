/*
 * Serves a row of skewers one per call, taking the first that accepts the click, and hides the
 * plate when its food is not in play.
 */
#include "game/kitchen/plates/YakitoriServePlateController.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

void YakitoriServePlateController::OnCreated() {
    RowPlate::OnCreated();
    if (!IsIngredientInPlay(data.foodId)) GetNode().SetActive(false);
}

void YakitoriServePlateController::ServeFood() {
    for (Ref<Food>& skewer : slots) {
        // A refused click leaves the skewer in its slot and tries the next.
        if (!skewer || !skewer->OnClick()) continue;
        skewer = nullptr;
        return PlaySound("sfx/serve");
    }
}

bool YakitoriServePlateController::AutoServe() {
    const auto isWanted = [](const Ref<Food>& skewer) { return skewer && IsWanted(skewer->FoodId()); };
    if (std::ranges::none_of(slots, isWanted)) return false;
    ServeFood();
    return true;
}

}  // namespace game
