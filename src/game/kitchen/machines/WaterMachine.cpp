/*
 * Pours glass after glass without a plate between: a finished one waits in Completed until it is
 * wanted and served, and serving begins the next at once.
 */
#include "game/kitchen/machines/WaterMachine.h"

#include "game/config/ItemType.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

void WaterMachine::OnCreated() {
    Machine::OnCreated();
    SetUpWork(StationSprite(data, "_slot"));
    animationController->SetFood({foodId}, {data.foodAt});
}

void WaterMachine::OnWorkDone() {
    Enter(MachineStates::Completed, MachinePose::Ready);
    PlaySound("sfx/ready");
}

void WaterMachine::WhileCompleted() {
    if (IsBoosterOn(ItemType::AutoServe) && ServeFood()) Sparkle();
}

bool WaterMachine::ServeFood() {
    if (!isPlaying || state != MachineStates::Completed || !IsWanted(foodId)) return false;
    Swell();
    ServeFresh(foodId, GetNode());
    PlaySound("sfx/serve");
    // Set directly, as BeginWork() accepts only Standby and then calls Enter() itself, which
    // updates pose, clock and sound for the new glass.
    state = MachineStates::Standby;
    return FillIngredent();
}

}  // namespace game
