/*
 * Fills a cup in each open slot and serves the drinks one by one. FillIngredent starts the work,
 * OnWorkDone puts drinks into the slots that lack one, and ServeFood offers the first drink it
 * finds and starts the work again. A slot shows its empty cup only while it holds no drink.
 */
#include "game/kitchen/machines/DispenserMachine.h"

#include "game/config/ItemType.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/layouts/LevelPictures.h"
#include "game/level/food/FoodFactory.h"

namespace game {

void DispenserMachine::OnCreated() {
    Machine::OnCreated();
    SetUpWork(StationSprite(data));
    // Each level opens one slot, so data.slots needs at least as many entries as the level; at()
    // throws otherwise.
    for (int i = 0; i < MachineLevel(id); ++i) {
        Node& place =
            AddPicture(GetNode(), "Slot", StationSprite(data, "_slot")).GetNode().SetPosition(data.slots.at(i));
        Node& emptyCup = place.AddChild("EmptyCup");
        emptyCup.Add<CaiLyMachine>(data);
        slots.push_back({place, emptyCup});
    }
}

bool DispenserMachine::FillIngredent() {
    return BeginWork();
}

void DispenserMachine::OnWorkDone() {
    Enter(MachineStates::Completed, MachinePose::Ready);
    PlaySound("sfx/ready");
    for (Slot& slot : slots) {
        // Drinks left from the last round stay, so only emptied slots are refilled.
        if (slot.drink) continue;
        slot.emptyCup->SetActive(false);
        slot.drink = FoodFactory::instance->SpawnFoodById(foodId, *slot.place);
        slot.drink->Hop();
    }
}

void DispenserMachine::WhileCompleted() {
    if (!IsBoosterOn(ItemType::AutoServe)) return;
    while (ServeFood()) Sparkle();
}

bool DispenserMachine::ServeFood() {
    // A refusal here also ends the loop in WhileCompleted once the drink is no longer wanted.
    if (!isPlaying || !IsWanted(foodId)) return false;
    for (Slot& slot : slots) {
        if (!slot.drink) continue;
        if (slot.drink->OnClick()) {
            slot.drink = nullptr;
            slot.emptyCup->SetActive(true);
            PlaySound("sfx/serve");
        }
        state = MachineStates::Standby;
        return FillIngredent();
    }
    return false;
}

int DispenserMachine::Drinks() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.drink != nullptr; }));
}

}  // namespace game
