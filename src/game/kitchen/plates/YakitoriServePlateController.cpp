#include "game/kitchen/plates/YakitoriServePlateController.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

void YakitoriServePlateController::OnCreated() {
    RowPlate::OnCreated();
    if (!IsIngredientInPlay(data.foodId)) GetNode().SetActive(false);
}

void YakitoriServePlateController::ServeFood() {
    for (Ref<Food>& skewer : slots) {
        if (!skewer || !skewer->OnClick()) continue;
        skewer = nullptr;
        return PlaySound("sfx/serve");
    }
}

bool YakitoriServePlateController::AutoServe() {
    if (Pieces() == 0 || !IsWanted(data.foodId)) return false;
    ServeFood();
    return true;
}

}  // namespace game
