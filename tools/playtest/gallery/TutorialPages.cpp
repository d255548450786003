#include "game/achievements/AchivementController.h"
#include "game/achievements/AchivementPanel.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/machines/Machine.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/truck/IceCreamController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestFloatUpNotification.h"
#include "game/tutorials/MenuTutorials.h"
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
void AddHintPage(Gallery& gallery, const std::string& name, const std::function<Message()>& message) {
    gallery.Add("tutorials/" + name, [message](Session& session) {
        ChooseLevel(session, {1, 1});
        EnterLevel(session);
        session.Wait(4);
        MessageManager::SendMessage(message());
        session.Wait(1);
    });
}

/// A first-play scene, followed as far as the step of that name.
void AddLessonPage(Gallery& gallery, const std::string& name, LevelName level, const std::string& step) {
    gallery.Add("tutorials/" + name, [level, step](Session& session) {
        session.SetUp([level] { AdvanceSaveTo(level); });
        EnterLevel(session, LevelSelectorController::SceneOf(ChooseLevel(session, level)));
        for (;;) {
            RunScript(session, "until shown TutorialTarget\nwait 1");
            if (FindNode(step)) return;
            session.Tap("TutorialTarget");
        }
    });
}

/// A pointer that the script leads up to.
void AddPointerPage(Gallery& gallery, const std::string& name, const std::string& pointer, std::string_view script) {
    gallery.AddScript("tutorials/" + name, fmt::format("{}\nuntil shown {}/Pointer\nwait 1", script, pointer));
}

/// A pointer that `spawn` puts on the first restaurant's panel.
void AddPanelPointerPage(Gallery& gallery, const std::string& name, const std::string& steps, const Action& spawn) {
    gallery.Add("tutorials/" + name, [steps, spawn](Session& session) {
        RunScript(session, "progress 1-12\nmenu\ntap Restaurant1\nwait 1\n" + steps);
        spawn();
        RunScript(session, "until shown Pointer\nwait 1");
    });
}

void AddPointerPages(Gallery& gallery) {
    AddPointerPage(gallery, "upgrade", "BreadMachineUpgradeTutorial",
                   "progress 1-6\nsave gold 2000\nmenu\ntap Restaurant1\nwait 1\ntap MachinesTab");
    AddPointerPage(gallery, "play", "PlayBtnTutorial",
                   "progress 1-2\nsave completedTutorials [202]\nmenu\ntap Restaurant1");
    AddPointerPage(gallery, "quests", "QuestIconTutorial", "progress 2-2\nsave completedTutorials [202,209]");
    AddPointerPage(gallery, "replay", "Level6_2Tutorial",
                   "progress 1-6\nmenu\ntap Restaurant1\nwait 1\ntap Play\nautoplay\nuntil tappable WinPanel/Continue\n"
                   "tap WinPanel/Continue");
    const std::string atNewBooster = "progress 1-8\nmenu\ntap Restaurant1";
    AddPointerPage(gallery, "booster", "ItemSelectTutorial", atNewBooster);
    AddPointerPage(gallery, "free_item", "FreeItemTutorial",
                   atNewBooster + "\nuntil tappable TutorialTarget\ntap TutorialTarget");
    AddPanelPointerPage(gallery, "key_box", "drag 400 420 400 120\nwait 1",
                        [] { MysteryBoxTutorialPanel::Spawn(*FindNode("KeyBox")); });
    AddPanelPointerPage(gallery, "tools", {}, ToolPanelTutorial::Spawn);
    gallery.Add("tutorials/truck", [](Session& session) {
        RunScript(session, "progress 2-3\nmenu");
        Find<IceCreamController>()->ShowFirstTimeGuide();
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
    AddPointerPages(gallery);
    AddLessonPage(gallery, "lesson_burger", {2, 1}, "bunTut");
    AddLessonPage(gallery, "lesson_pudding", {2, 25}, "puddingTutorial");
    AddLessonPage(gallery, "lesson_lobster", {4, 1}, "toppingTut");
});

}  // namespace
}  // namespace playtest
