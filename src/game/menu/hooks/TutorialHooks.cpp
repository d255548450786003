/*
 * Starts each scripted tutorial by spawning its panel at once. Nothing here checks whether it is
 * due, so a second call spawns it again.
 */
#include "game/menu/hooks/TutorialHooks.h"

#include "game/tutorials/MenuTutorials.h"

namespace game {

void TutorialHooks::ShowLevel6Replay() {
    Level6_2TutorialPanel::Spawn();
}

void TutorialHooks::ShowMysteryBox(Node& keyBox) {
    MysteryBoxTutorialPanel::Spawn(keyBox);
}

void TutorialHooks::ShowBooster(Node& button, bool isEquip, Action onClick) {
    // Moved on, since the panel takes over the tap.
    ItemSelectTutorialPanel::Spawn(button, isEquip, std::move(onClick));
}

void TutorialHooks::ShowBreadMachineUpgrade(Node& upgradeBtn, bool canSpawnPlateTut) {
    BreadMachineUpgradeTutorial::Spawn(upgradeBtn, canSpawnPlateTut);
}

void TutorialHooks::ShowPlateUpgrade(Node& upgradeBtn) {
    PlateUpgradeTutorial::Spawn(upgradeBtn);
}

}  // namespace game
