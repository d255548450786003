#include "game/menu/hooks/TutorialHooks.h"

namespace game {

void TutorialHooks::ShowLevel6Replay() {
    // TODO(unbuilt): clear CanBack and create Level6_2TutorialPanel.
}

void TutorialHooks::ShowMysteryBox(Node& /*keyBox*/) {
    // TODO(unbuilt): MysteryBoxTutorialPanel.
}

void TutorialHooks::ShowBooster(Node& /*button*/, bool /*isEquip*/, Action /*onClick*/) {
    // TODO(unbuilt): ItemSelectTutorialPanel.
}

void TutorialHooks::ShowBreadMachineUpgrade(Node& /*upgradeBtn*/, bool /*canSpawnPlateTut*/) {
    // TODO(unbuilt): BreadMachineUpgradeTutorial.
}

void TutorialHooks::ShowPlateUpgrade(Node& /*upgradeBtn*/) {
    // TODO(unbuilt): PlateUpgradeTutorial.
}

}  // namespace game
