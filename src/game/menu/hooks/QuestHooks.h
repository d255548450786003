#pragma once

#include "game/Prelude.h"

namespace game {

class MenuHud;

/// Where the menu hands over to the daily quests and the achievements.
struct QuestHooks {
    /// Adds the quest button to the HUD's docks while the scene is built.
    static void Install(MenuHud& hud);
    /// At each start of the menu. Reports the achievements as begun, once for an installation.
    static void LogAchievementsStarted();
    /// Points at the quest button if quests are open and that was never done, and says whether it did.
    static bool ShowQuestTutorialIfDue();
    /// Starts the quests, and shows their button and its tutorial.
    static void RevealQuests();
};

}  // namespace game
