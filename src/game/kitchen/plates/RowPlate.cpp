/*
 * Keeps several pieces in slots of its own and leaves the base class's activeFood unused. The
 * slots follow the machine's level, while the places come from the station data; AnchorOf() links
 * the two.
 */
#include "game/kitchen/plates/RowPlate.h"

#include "game/kitchen/KitchenContext.h"
#include "game/level/food/FoodFactory.h"

namespace game {

void RowPlate::OnCreated() {
    ServePlateController::OnCreated();
    slots.resize(MachineLevel(id));
    for (const Vec2 place : data.slots) spawnPosition.emplace_back(GetNode().AddChild("Slot").SetPosition(place));
}

bool RowPlate::StoreCookedFood(int foodId) {
    // Counting before and after tells whether any slot was free: one piece in three slots becomes
    // three and gives true, a full row gives false.
    const int before = Pieces();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        // at() throws if AnchorOf() names a place that the station data does not have.
        slots[i] = FoodFactory::instance->SpawnFoodById(foodId, *spawnPosition.at(AnchorOf(i)));
        slots[i]->Hop();
        SetTappable(true);
    }
    return Pieces() > before;
}

int RowPlate::Pieces() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Ref<Food>& piece) { return piece != nullptr; }));
}

}  // namespace game
