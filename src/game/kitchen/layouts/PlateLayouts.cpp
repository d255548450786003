/*
 * Decides which plates are out and where they stand, from machine levels read when the layout is
 * created.
 */
#include "game/kitchen/layouts/PlateLayouts.h"

#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/layouts/LevelPictures.h"

namespace game {

int PlateLevelController::PlatesFor(int machineId) {
    constexpr int kCoasterGroup = 1000;
    constexpr int kShakerId = 120;
    return machineId == kCoasterGroup ? MachineLevel(kShakerId) : UnitsInPlay(machineId);
}

void PlateLevelController::OnCreated() {
    AddBase("Board").Add<PlateSpriteController>(data);
    ShowFirst(Units(), PlatesFor(data.machineId));
}

void AlignPlatePosition::OnCreated() {
    const auto plates = Units();
    const auto place = [&](size_t plate, size_t from, size_t to) {
        plates.at(plate)->GetNode().SetPosition(OnWorktop((data.at.at(from) + data.at.at(to)) / 2));
    };
    const int level = MachineLevel(data.machineId);
    // Place 1 averaged with itself is the middle of the row.
    if (level == 1) place(0, 1, 1);
    if (level == 2) {
        // With places at x 0, 2 and 4, the two plates move to 1 and 3.
        place(0, 0, 1);
        place(1, 1, 2);
    }
}

}  // namespace game
