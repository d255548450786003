#include "game/achievements/AchivementController.h"
#include "game/achievements/AchivementPanel.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/machines/Machine.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestFloatUpNotification.h"
#include "playtest/LevelEntry.h"
#include "playtest/bot/Campaign.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

void ReachMenuWithQuests(Session& session) {
    session.SetUp([] { AdvanceSaveTo({2, 2}); });
    ReachQuietMenu(session);
}

/// The first rows are claimed, and the one after them can be.
void ShowQuests(Session& session, int claimedRows) {
    ReachMenuWithQuests(session);
    int row = 0;
    for (Quest* quest : QuestController::Instance().activeQuests) {
        quest->count = quest->rewardThreshold / (row <= claimedRows ? 1 : 2);
        quest->isClaimed = row++ < claimedRows;
    }
    session.Tap("Quests");
    session.Wait(1);
}

void AddQuestPages(Gallery& gallery) {
    gallery.Add("quests/panel", [](Session& session) { ShowQuests(session, 1); });
    gallery.Add("quests/chest", [](Session& session) { ShowQuests(session, QuestController::kTiers); });
    gallery.Add("quests/chest_reward", [](Session& session) {
        ShowQuests(session, QuestController::kTiers - 1);
        for (const char* button : {"Quest3/Claim", "Chest/Claim"}) {
            session.Tap(button);
            session.Wait(2);
        }
    });
    gallery.Add("quests/float_up", [](Session& session) {
        ReachMenuWithQuests(session);
        Quest& quest = *QuestController::Instance().activeQuests.back();
        quest.count = quest.rewardThreshold / 2;
        QuestFloatUpNotification::Show(quest);
        session.Wait(1.4f);
    });
    gallery.Add("quests/achievements", [](Session& session) {
        ReachMenuWithQuests(session);
        for (int index = 0; index < AchivementDataDefault::kTiers; ++index) {
            AchivementData& entry = AchivementController::GetAchivementData(static_cast<AchivementID>(index));
            entry.idDone = index;
            entry.CurrentValue = 300;
        }
        OpenPanel<AchivementPanel>("AchivementPanel");
        session.Wait(1);
    });
}

/// A hint that a message brings up in a new player's level.
void AddHintPage(Gallery& gallery, const std::string& name, std::function<Message()> message) {
    gallery.Add("tutorials/" + name, [message](Session& session) {
        ChooseLevel(session, {1, 1});
        EnterLevel(session);
        session.Wait(4);
        MessageManager::SendMessage(message());
        session.Wait(1);
    });
}

const Gallery::Pages pages([](Gallery& gallery) {
    using enum TavrenMessageType;
    AddQuestPages(gallery);
    gallery.AddScript("tutorials/after_combo", "progress 1-2\nlesson 1-2");
    AddHintPage(gallery, "drink", [] { return Message{OnFoodOrder, {1000, Vec3{2, 2, 0}}}; });
    AddHintPage(gallery, "new_dish", [] { return Message{OnFoodOrder, {1115, Vec3{2, 2, 0}}}; });
    AddHintPage(gallery, "condition", [] { return Message{OnGameStart, {1, 2, 3, 1, 9}}; });
    AddHintPage(gallery, "time_limit", [] { return Message{OnGameStart, {1, 1, 0, 1, 9}}; });
    AddHintPage(gallery, "ready_cooking", [] { return Message{OnGameStart, {1, 2, 0, 1, 3}}; });
    AddHintPage(gallery, "violation", [] { return Message{OnConditionViolate, {3, Vec3{2, 2, 0}}}; });
    AddHintPage(gallery, "heart", [] { return Message{HeartGoal, {Vec3{2, 2, 0}}}; });
    AddHintPage(gallery, "toss", [] { return Message{OnFoodBurned, {0, Vec3{}, Find<Machine>()}}; });
    gallery.AddScript(
        "tutorials/upgrade",
        "progress 1-6\nsave gold 2000\nmenu\ntap Restaurant1\nwait 1\ntap MachinesTab\nuntil shown Pointer\nwait 1");
    gallery.AddScript(
        "tutorials/play",
        "progress 1-2\nsave completedTutorials [202]\nmenu\ntap Restaurant1\nuntil shown Pointer\nwait 1");
});

}  // namespace
}  // namespace playtest
