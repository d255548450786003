#pragma once

#include "game/Prelude.h"

// The menu's one-time pointers. Whoever spawns one has decided that it is due; its tap does what the control would.
namespace game {

struct PlayBtnTutorialPanel {
    static void Spawn();
};

/// Shows that level 1-6 gives its key at the second win.
struct Level6_2TutorialPanel {
    static void Spawn();
};

struct MysteryBoxTutorialPanel {
    static void Spawn(Node& keyBox);
};

struct ItemSelectTutorialPanel {
    static void Spawn(Node& button, bool isEquip, Action onClickCallback);
};

/// A booster's free sample in the shop.
struct FreeItemTutorialPanel {
    static void Spawn(int itemId, Node& button, Action onClickCallback);
};

/// Leads to the machine tab.
struct ToolPanelTutorial {
    static void Spawn();
};

struct BreadMachineUpgradeTutorial {
    static void Spawn(Node& upgradeBtn, bool canSpawnPlateTut);
};

struct PlateUpgradeTutorial {
    static void Spawn(Node& upgradeBtn);
};

}  // namespace game
