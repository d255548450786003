/*
 * Puts the first units of a machine in play and stands them on a base. The OnCreated methods pick
 * the count, SetUp builds the base and shows the units, and ServeFood handles a tap on a sized
 * base.
 */
#include "game/kitchen/layouts/MultiMachineController.h"

#include "game/data/GameStore.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/layouts/LevelPictures.h"
#include "game/kitchen/machines/Machine.h"

namespace game {

void MultiMachineController::OnCreated() {
    const int count = UnitsInPlay(data.machineId);
    SetUp(count, "_base");
    if (count == 0) AddLock(0);
}

void MultiMachineController::SetUp(int count, std::string_view baseEnding) {
    std::string name = data.name;
    std::erase(name, ' ');
    Node& base = AddBase(data.baseSize == Vec2{} ? "Base" : name.c_str());
    base.Add<MachineSpriteController>(data, baseEnding);
    if (data.baseSize != Vec2{}) {
        base.Add<TapArea>().SetBox(TapSize(data.baseSize)).pressed.Connect(this, [this] { ServeFood(); });
    }
    ShowFirst(Units(), count);
}

void MultiMachineController::ServeFood() {
    for (const auto& unit : Units()) {
        // A unit that refuses passes the tap on to the next, and the first that accepts ends it.
        if (unit->IsInPlay() && dynamic_cast<Machine&>(*unit).ServeFood()) return;
    }
}

void MultiWaterMachine::OnCreated() {
    SetUp(CurrentStore().GetMachineCount(data.machineId), "");
}

void MultiMisoMachine::OnCreated() {
    MultiMachineController::OnCreated();
    // The bowls are another station's units, so they are counted by the pots' machine id.
    ShowFirst(Units(data.to), UnitsInPlay(data.machineId));
}

}  // namespace game
