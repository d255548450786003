/*
 * Carries a drink to one plate at a time. Standby looks for an empty plate and flies there as work
 * begins; once the work is done, the machine holds still briefly, stores the drink and returns to
 * Standby, where the search starts again.
 */
#include "game/kitchen/machines/ShakerMachine.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

void ShakerMachine::OnCreated() {
    Machine::OnCreated();
    SetUpWork(StationSprite(data));
    // SetUpWork() has just set the full time: 6 seconds at level 3 become 2.
    workDuration /= static_cast<float>(MachineLevel(id));
    // With both equal, the first MoveTo(home) starts no animation.
    home = destination = GetNode().Position3();
}

void ShakerMachine::OnSelect() {
    if (!isPlaying || !IsWanted(foodId)) return;
    const auto full = std::ranges::find_if(plates, [](const auto& each) { return each->activeFood != nullptr; });
    if (full == plates.end()) return;
    (*full)->ServeFood();
    // Leaves whatever state it was in, so the next frame picks the first empty plate anew, which
    // may be the one just served.
    Enter(MachineStates::Standby, MachinePose::Idle);
}

bool ShakerMachine::FillIngredent() {
    constexpr float kJustInFront = -0.01f;
    const auto empty =
        std::ranges::find_if(plates, [](const auto& each) { return each->IsInPlay() && each->CanStoreFood(); });
    // The plate is checked first, because BeginWork() already changes the state when it succeeds.
    if (empty == plates.end() || !BeginWork()) return false;
    plate = *empty;
    MoveTo(plate->GetNode().Position3() + Vec3{data.foodAt, kJustInFront});
    return true;
}

void ShakerMachine::WhileStandby() {
    if (!FillIngredent()) MoveTo(home);
}

void ShakerMachine::OnWorkDone() {
    constexpr float kReadySeconds = 0.1f;
    Enter(MachineStates::Completed, MachinePose::Ready);
    // The work countdown is over, so timeRemain is used again for the short hold before the drink
    // is stored.
    timeRemain = kReadySeconds;
}

void ShakerMachine::WhileCompleted() {
    timeRemain -= Time::Delta();
    if (timeRemain > 0) return;
    PlaySound("sfx/ready");
    plate->StoreCookedFood(foodId);
    Enter(MachineStates::Standby, MachinePose::Idle);
}

void ShakerMachine::MoveTo(Vec3 position) {
    constexpr float kSeconds = 0.15f;
    // WhileStandby() asks for home in every frame without an empty plate; only a new destination
    // starts a move.
    if (std::exchange(destination, position) != position)
        Animate(this, "move").MoveToWorld(GetNode(), position, kSeconds);
}

}  // namespace game
