/*
 * Gathers the machines of the station named in `to` on creation, then on each tap of an unlocked
 * ingredient tries them in order until one accepts.
 */
#include "game/kitchen/IngredientHolder.h"

#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

void IngredientHolder::OnCreated() {
    Station::OnCreated();
    machines = GetKitchen().UnitsOf<Machine>(data.to);
    ShowStock();
}

void IngredientHolder::AddIngredient() {
    if (!isIngredientUnlocked) return;
    Swell();
    PlaySound("sfx/tick");
    for (const Ref<Machine>& machine : machines) {
        if (machine->IsInPlay() && machine->FillIngredent()) return;
    }
}

}  // namespace game
