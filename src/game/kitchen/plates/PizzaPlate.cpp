/*
 * Hands its pizza to one fixed oven, by id. If the oven refuses, a single tap makes the pizza hop
 * and a double tap bins it.
 */
#include "game/kitchen/plates/PizzaPlate.h"

#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

void PizzaPlate::OnCreated() {
    ServePlateController::OnCreated();
    const auto row = GetKitchen().UnitsOf<PizzaPlate>(data.name);
    const auto ovens = GetKitchen().UnitsOf<PizzaMachine>(data.to);
    for (size_t i = 0; i < row.size(); ++i) {
        // Pairs by position in the two lists: the second plate gets the second oven. With fewer
        // ovens than plates, at() throws.
        if (row[i] == this) pizzaMachine = ovens.at(i);
    }
}

void PizzaPlate::OnSelect() {
    constexpr float kTossSeconds = 0.25f;
    // The exchange stores this tap's time and yields the last one's. The starting value of -1
    // keeps the very first tap from counting as double.
    const bool isDoubleTap = Time::Now() - std::exchange(clickTimeStamp, Time::Now()) < kTossSeconds;
    if (!activeFood) return;
    if (!pizzaMachine->IsInPlay() || !pizzaMachine->FillIngredent(activeFood->FoodId())) {
        if (!isDoubleTap) return activeFood->Hop();
        TossInBin(activeFood->FoodId());
    }
    // Reached when the oven took the pizza or the bin did. Clear() drops the reference, so the
    // food has to be disposed of before it.
    activeFood->DisposeFood();
    Clear();
}

}  // namespace game
