#pragma once

#include "game/Prelude.h"

namespace game {

/// Where the menu starts the scripted tutorials. The menu has already decided that one is due, and recorded it.
struct TutorialHooks {
    /// Shows that level 1-6 must be won a second time for its key.
    static void ShowLevel6Replay();
    static void ShowMysteryBox(Node& keyBox);
    /// `onClick` is the booster button's own tap.
    static void ShowBooster(Node& button, bool isEquip, Action onClick);
    static void ShowBreadMachineUpgrade(Node& upgradeBtn, bool canSpawnPlateTut);
    static void ShowPlateUpgrade(Node& upgradeBtn);
};

}  // namespace game
