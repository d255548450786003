/*
 * Bakes the pizza whose id it is handed and keeps that id in activeFoodId until delivery, which
 * sets it back to 0. With the auto-serve booster, a wanted pizza leaves before the base class
 * handles that frame.
 */
#include "game/kitchen/machines/PizzaMachine.h"

#include "game/config/ItemType.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

bool PizzaMachine::FillIngredent(int pizzaId) {
    const auto& menu = CurrentKitchen().dishes;
    const auto pizza = std::ranges::find(menu, pizzaId, &FoodBaseAsset::foodId);
    // The pizza must be on the kitchen's menu and have this oven's foodId as its first ingredient.
    // The menu check comes first, since the end iterator must not be read.
    if (!IsMachineStandby() || pizza == menu.end() || pizza->ingredientIds.at(0) != foodId) return false;
    activeFoodId = pizzaId;
    // Put in before the work starts, because a new pose gives its look only to dishes already
    // there.
    animationController->SetFood(pizza->ingredientIds, {data.foodAt});
    return CookingMachine::FillIngredent();
}

void PizzaMachine::WhileCompleted() {
    if (IsBoosterOn(ItemType::AutoServe) && IsWanted(activeFoodId) && ServeFood()) return Sparkle();
    CookingMachine::WhileCompleted();
}

bool PizzaMachine::Deliver() {
    if (!IsWanted(activeFoodId)) return false;
    ServeFresh(std::exchange(activeFoodId, 0), GetNode());
    return true;
}

}  // namespace game
