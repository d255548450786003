#include "game/menu/hooks/QuestHooks.h"

#include "game/menu/MainMenuController.h"

namespace game {

void QuestHooks::Install(MenuHud& /*hud*/) {
    // TODO(unbuilt): QuestMenuController.
}

void QuestHooks::LogAchievementsStarted() {
    // TODO(unbuilt): the start logs that "Achivement_ORV" guards.
}

bool QuestHooks::ShowQuestTutorialIfDue() {
    return false;  // TODO(unbuilt)
}

void QuestHooks::RevealQuests() {
    // TODO(unbuilt): InitiateQuest, DisplayQuestIcon and DisplayQuestTutorial.
}

}  // namespace game
