/*
 * Runs the quest button of the menu and the badges on it. At the start it prepares the quests,
 * sets the badges, and then shows a float-up card for each unclaimed quest whose count has moved
 * since its last card. Tapping the button, or the one-time tutorial pointer that calls the same
 * handler, opens the quest panel.
 */
#include "game/quests/QuestMenuController.h"

#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestFloatUpNotification.h"
#include "game/quests/QuestPanelController.h"
#include "game/tutorials/MenuPointer.h"

namespace game {
namespace {

constexpr int kQuestTutorial = 7;
constexpr double kLeastTapGap = 0.5;
// A card lives for about 0.5 + 0.75 + 0.6 + 0.25 = 2.1 seconds, so the next one starts just after
// it has gone.
constexpr float kFloatUpSeconds = 2.25f;

}  // namespace

QuestMenuController::QuestMenuController(Node& dock) {
    questBtn =
        ui::AddIconButton(dock, "Quests", "icons/quest", Loc("quest.button"), [this] { OnClickQuestBtn(); }).GetNode();
    newQuestNoti = ui::Pin(ui::AddTag(*questBtn, Loc("common.new")).node, anchor::kTop, {-20, 10});
    questCompletedNoti = ui::AddBadge(*questBtn);
}

void QuestMenuController::OnStarted() {
    QuestController::InitiateQuest();
    DisplayQuestIcon();
    StartRoutine(DisplayFloatNotification());
}

void QuestMenuController::DisplayQuestIcon() {
    const QuestController& quests = QuestController::Instance();
    questBtn->SetActive(QuestController::IsQuestUnlocked());
    newQuestNoti->SetActive(quests.newQuestActived);
    questCompletedNoti->SetShown(quests.HasClaimableQuest());
}

Routine QuestMenuController::DisplayFloatNotification() {
    co_await NextFrame();
    for (Quest* quest : QuestController::Instance().activeQuests) {
        if (quest->isClaimed || quest->count == quest->tmpCount) continue;
        QuestFloatUpNotification::Show(*quest);
        co_await Seconds(kFloatUpSeconds);
        // Moved up only after the wait, so progress counts as shown once its card has had its
        // time.
        quest->tmpCount = quest->count;
    }
}

void QuestMenuController::OnClickQuestBtn() {
    QuestController::Instance().newQuestActived = false;
    newQuestNoti->SetActive(false);
    questCompletedNoti->SetShown(false);
    if (clickTimeStamp && Time::Now() - *clickTimeStamp < kLeastTapGap) return;
    // Stamped before the reward check, so a tap turned down there still starts the half-second
    // gap.
    clickTimeStamp = Time::Now();
    if (MainMenuController::Instance().isRewarding) return;
    QuestController::InitiateQuest();
    OpenPanel<QuestPanelController>("QuestPanel");
}

bool QuestMenuController::DisplayQuestTutorial() {
    DataController& data = DataController::Instance();
    if (!QuestController::IsQuestUnlocked() || data.HasCompletedTutorial(kQuestTutorial)) return false;
    // Marked and saved before the pointer appears, so leaving the game midway doesn't bring it
    // back.
    data.CompleteTutorial(kQuestTutorial);
    data.SaveData(true);
    DisplayQuestIcon();
    MenuPointer::Show("QuestIconTutorial", UIType::none,
                      {{1, "tut.quests", MenuPointer::At(*questBtn), [this] { OnClickQuestBtn(); }}});
    return true;
}

}  // namespace game
