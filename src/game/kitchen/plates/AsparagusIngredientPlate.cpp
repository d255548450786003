/*
 * Offers its first piece as a topping to the plates named by the station, and gives the piece up
 * only if a dish takes it.
 */
#include "game/kitchen/plates/AsparagusIngredientPlate.h"

#include "game/kitchen/Kitchen.h"

namespace game {

void AsparagusIngredientPlate::OnCreated() {
    RowPlate::OnCreated();
    plates = GetKitchen().UnitsOf<ServePlateController>(data.to);
}

bool AsparagusIngredientPlate::AddIngredient() {
    for (Ref<Food>& piece : slots) {
        if (!piece) continue;
        Swell();
        // One refusal ends the search, since the other pieces would offer the same ingredient to
        // the same plates.
        if (!TopFirstDish(plates, data.foodId)) return false;
        std::exchange(piece, nullptr)->DisposeFood();
        return true;
    }
    return false;
}

}  // namespace game
