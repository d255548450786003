/*
 * Forwards the menu's calls to the quests and achievements; Install adds the QuestMenuController
 * that the later calls reach through its instance.
 */
#include "game/menu/hooks/QuestHooks.h"

#include "game/achievements/AchivementController.h"
#include "game/menu/MenuHud.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestMenuController.h"

namespace game {

void QuestHooks::Install(MenuHud& hud) {
    hud.GetNode().Add<QuestMenuController>(*hud.placesDock);
}

void QuestHooks::LogAchievementsStarted() {
    AchivementController::LogStartedOnce();
}

bool QuestHooks::ShowQuestTutorialIfDue() {
    return QuestMenuController::Instance().DisplayQuestTutorial();
}

void QuestHooks::RevealQuests() {
    QuestController::InitiateQuest();
    // The icon comes before the tutorial, which points at it.
    QuestMenuController::Instance().DisplayQuestIcon();
    ShowQuestTutorialIfDue();
}

}  // namespace game
