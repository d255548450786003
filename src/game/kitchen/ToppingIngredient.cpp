/*
 * Puts a topping on a waiting dish when tapped, or points at the step that is missing. OnCreated
 * looks up the plates, the toppings that go first and the holder by their names in the kitchen
 * file, and the tap handling relies on those lists.
 */
#include "game/kitchen/ToppingIngredient.h"

#include "game/kitchen/Kitchen.h"

namespace game {

void ToppingIngredient::OnCreated() {
    Station::OnCreated();
    const Kitchen& kitchen = GetKitchen();
    plates = kitchen.UnitsOf<ServePlateController>(data.to);
    // One unit stands for the topping; at(0) throws if the kitchen has none of that name.
    for (const std::string& name : data.after)
        priorityIngredient.push_back(kitchen.UnitsOf<ToppingIngredient>(name).at(0));
    if (!data.holder.empty()) ingredientHolders = kitchen.UnitsOf<IngredientHolder>(data.holder).at(0);
    ShowStock();
}

void ToppingIngredient::AddIngredient() {
    if (!isIngredientUnlocked) return;
    ScaleIngredient();
    if (!TopFirstDish(plates, foodId)) HintAtMissingStep();
}

void ToppingIngredient::HintAtMissingStep() {
    if (std::ranges::none_of(plates, &ServePlateController::IsInPlay)) return;
    // Toppings that go first take precedence: they all hop, and the plates are then not looked at.
    for (const auto& topping : priorityIngredient) topping->CookingWarning();
    if (!priorityIngredient.empty()) return;
    for (const auto& plate : plates) {
        if (!plate->IsInPlay()) continue;
        // An empty plate in play asks for food itself. If the plate is filled, the holder pulses
        // instead, where one is named.
        if (!plate->activeFood) return plate->Pulse();
        if (ingredientHolders) return ingredientHolders->Pulse();
    }
}

}  // namespace game
