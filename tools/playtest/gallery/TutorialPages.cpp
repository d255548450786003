#include "game/achievements/AchivementController.h"
#include "game/achievements/AchivementPanel.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/customers/SeatController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/truck/IceCreamController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestFloatUpNotification.h"
#include "game/tutorials/EventManager.h"
#include "game/tutorials/FirstPlayScene.h"
#include "game/tutorials/MenuTutorials.h"
#include "playtest/Failure.h"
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

/// A guest who sits down in a new player's level, and what then brings up a hint: the guest's own order, or a
/// message about the guest or the level, or the level's start under changed rules.
struct HintCause {
    std::vector<int> orders = {1100};
    std::function<void(LevelData& level)> rules;
    std::function<std::optional<Message>(const SeatController& seat)> message;
};

void AddHintPage(Gallery& gallery, const std::string& name, HintCause cause) {
    gallery.Add("tutorials/" + name, [cause = std::move(cause)](Session& session) {
        constexpr int kSeat = 2;
        LevelData& level = ChooseLevel(session, {1, 1});
        if (cause.rules) cause.rules(level);
        EnterLevel(session);
        session.Wait(3.5f);
        // A hint of the level's rules shows before any guest has come, as in play, where it holds the level still.
        if (cause.message)
            CustomerFactory::instance->SpawnGuest({.seat = kSeat, .skin = 104, .foodOrders = cause.orders});
        session.Wait(2);
        if (cause.message) {
            if (const std::optional<Message> message = cause.message(*CustomerFactory::instance->seats.at(kSeat))) {
                MessageManager::SendMessage(*message);
            }
        }
        session.Wait(1);
    });
}

/// A hint that a guest brings up in a level of the first restaurant, where the guest takes a seat once the goal has
/// gone. `earlierHint` names a hint of the level's start that is passed over.
void AddGuestHintPage(Gallery& gallery, const std::string& name, int level, const CustomerFactory::Guest& guest,
                      const std::string& hint, int earlierHint = 0) {
    gallery.Add("tutorials/" + name, [level, guest, hint, earlierHint](Session& session) {
        ChooseLevel(session, {1, level});
        for (const auto& event : EventManager::Instance().registerEvents) {
            if (event->id == earlierHint) event->UnRegister();
        }
        EnterLevel(session);
        session.Wait(4);
        CustomerFactory& customers = *CustomerFactory::instance;
        CustomerFactory::Guest seated = guest;
        seated.seat =
            static_cast<int>(std::ranges::find(customers.seats, customers.freeSeats.at(0)) - customers.seats.begin());
        customers.SpawnGuest(seated);
        session.WaitUntil([&hint] { return FindNode(hint) != nullptr; }, hint);
        session.Wait(1);
    });
}

/// A first-play scene, pictured at each of its steps.
void AddLessonPage(Gallery& gallery, const std::string& name, LevelName level) {
    // The scene that the page enters, whose steps are its moments.
    const auto scene = std::make_shared<std::string>();
    const auto enter = [level, scene](Session& session) {
        session.SetUp([level] { AdvanceSaveTo(level); });
        *scene = LevelSelectorController::SceneOf(ChooseLevel(session, level));
        EnterLevel(session, *scene);
    };
    const auto steps = [scene](Session&) {
        const std::vector<FirstPlayScene> scenes = FirstPlayScene::LoadAll();
        const auto found = std::ranges::find(scenes, *scene, &FirstPlayScene::name);
        if (found == scenes.end()) Fail("no first-play scene {}", *scene);
        std::vector<Gallery::Moment> moments;
        for (const TutorialStep& step : found->steps) {
            const bool isFirst = moments.empty();
            moments.push_back({step.name, [isFirst, name = step.name](Session& session) {
                                   if (!isFirst) session.Tap("TutorialTarget");
                                   RunScript(session, fmt::format("until shown {}/TutorialTarget\nwait 1", name));
                               }});
        }
        return moments;
    };
    gallery.Add("tutorials/" + name, enter, steps);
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
    AddPanelPointerPage(gallery, "key_box", {}, [] {
        // As when the last key flies in: the list glides to the box first.
        Find<LevelSelectorController>()->FocusBoxKey();
        MysteryBoxTutorialPanel::Spawn(*FindNode("KeyBox"));
    });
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
    AddGuestHintPage(gallery, "drink", 1, {.skin = 104, .foodOrders = {1000}}, "WaterFoodTutorialPanel");
    AddGuestHintPage(gallery, "new_dish", 1, {.skin = 104, .foodOrders = {1115}}, "CommonFoodTutorialPanel");
    AddGuestHintPage(gallery, "heart", 12, {.skin = 104, .foodOrders = {1100}}, "HeartTutorialPanel");
    // The hint of a broken condition, at the first level that forbids losing a guest, with the rule's hint passed over.
    AddGuestHintPage(gallery, "violation", 13, {.skin = 107, .foodOrders = {1100}, .waitTimePercent = 0.2f},
                     "ConditionViolatePanel", 23);
    const auto about = [](const Message& message) { return [message](const SeatController&) { return message; }; };
    AddHintPage(gallery, "condition",
                {.rules = [](LevelData& level) { std::ranges::fill(level.conditionType, ConditionCode::NoUnserved); }});
    AddHintPage(gallery, "time_limit", {.rules = [](LevelData& level) {
                    std::ranges::fill(level.limitType, LimitCode::Seconds);
                    std::ranges::fill(level.limit, 35);
                }});
    AddHintPage(gallery, "ready_cooking", {.message = about({OnGameStart, {1, 2, 0, 1, 3}})});
    AddHintPage(gallery, "toss", {.message = [](const SeatController&) {
                    return std::optional<Message>({OnFoodBurned, {0, Vec3{}, Find<Machine>()}});
                }});
    AddPointerPages(gallery);
    AddLessonPage(gallery, "lesson_burger", {2, 1});
    AddLessonPage(gallery, "lesson_pudding", {2, 25});
    AddLessonPage(gallery, "lesson_lobster", {4, 1});
});

}  // namespace
}  // namespace playtest
