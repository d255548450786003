/*
 * Defines the first-time tutorials and creates them all in MakeTutorialEvents. Each event receives
 * one message type, checks in Handle whether the message fits, and shows a LevelHint or, for the
 * play button, a menu pointer. Those that show once also call Complete, which saves them and ends
 * their listening; a message that does not fit leaves them waiting. Where a tap should do
 * something in the kitchen, the hint's onClose does it, after the level has been released.
 */
#include "game/tutorials/TutorialEvents.h"

#include "engine/input/TapArea.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/kitchen/IngredientHolder.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/layouts/MultiMachineController.h"
#include "game/kitchen/machines/DispenserMachine.h"
#include "game/tutorials/LevelHint.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {
namespace {

using enum TavrenMessageType;

constexpr float kArmSeconds = 0.5f;
/// Why a level is lost, by its condition code less one.
constexpr const char* kConditionTexts[] = {"tut_burned_condidtion", "tut_throw_condidtion", "tut_cus_leave_condition"};
// Both tables are indexed by condition code less one, and MakeTutorialEvents loops over the length
// of the first, so they must stay equally long and in the same order.
constexpr const char* kViolationTexts[] = {"tut.violate.burned", "tut.violate.thrown", "tut.violate.left"};

// A square centred on the place, with sides of twice the reach: (2, 3) with a reach of 1 spans (1,
// 2) to (3, 4).
Rect Around(Vec3 place, float reach) {
    return {place.XY() - Vec2{reach, reach}, place.XY() + Vec2{reach, reach}};
}

// The subject becomes the parameter's name, not its value: subject 2 is sent as "2" = 1.
void LogHint(const std::string& event, int subject) {
    FirebaseTrackings::LogEvent(event, {{std::to_string(subject), 1}});
}

/// Where a part of the level's top bar is, if the level has it.
std::optional<Rect> HudPart(const std::string& name) {
    const Ref<Node> part = FindNode(name);
    return part ? std::optional(part->WorldRect()) : std::nullopt;
}

/// A rule of the level, with the part of the top bar that keeps it.
void ShowRule(const std::string& textKey, const std::string& hudPart) {
    // If the bar lacks the part, the hint shows without a focus.
    LevelHint::Show("ConditionTutorialPanel",
                    {.pages = {{.textKey = textKey, .focus = HudPart(hudPart), .armSeconds = kArmSeconds}}});
}

/// Explains a condition at the start of the first level that has it.
class ConditionTutorial final : public GameEvent {
public:
    ConditionTutorial(std::string name, int id, int condition)
        : GameEvent(std::move(name), id, OnGameStart), condition(condition) {}

    void Handle(const Message& message) override {
        // Codes start at 1, so a level whose code is 0 matches none of these tutorials.
        if (message.Int(2) != condition) return;
        Complete();
        ShowRule(kConditionTexts[condition - 1], "Condition");
    }

private:
    const int condition;
};

/// Shows what broke the condition. It never completes.
class ConditionViolateTutorial final : public GameEvent {
public:
    ConditionViolateTutorial(std::string name, int id, int condition)
        : GameEvent(std::move(name), id, OnConditionViolate), condition(condition) {}

    // Nothing is read from the save, so the event starts out uncompleted whatever the save holds.
    void LoadFromJson() override {}
    void Handle(const Message& message) override {
        if (message.Int(0) != condition) return;
        const TutorialOverlay::Hint page{.textKey = kViolationTexts[condition - 1],
                                         .focus = Around(message.Position(1), 1.3f),
                                         .armSeconds = kArmSeconds};
        // The page leaves after three real seconds even without a tap, so a player who does
        // nothing still gets the level back.
        LevelHint::Show("ConditionViolatePanel", {.pages = {page}, .timeout = 3, .hides = "Canvas"});
        LogHint("tut_condition_violate", condition);
    }

private:
    const int condition;
};

class TimeLimitTutorial final : public GameEvent {
public:
    TimeLimitTutorial(std::string name, int id) : GameEvent(std::move(name), id, OnGameStart) {}

    void Handle(const Message& message) override {
        constexpr int kSecondsLimit = 1;
        // Other kinds of limit leave the tutorial waiting for a later level.
        if (message.Int(1) != kSecondsLimit) return;
        ShowRule("tut_time_limit", "Limit");
        LogHint("tut_limit_violate", kSecondsLimit);
        Complete();
    }
};

/// Has the player throw the first burned dish away.
class FoodTossTutorial final : public GameEvent {
public:
    FoodTossTutorial(std::string name, int id) : GameEvent(std::move(name), id, OnFoodBurned) {}

    void Handle(const Message& message) override {
        const Ref<Machine> machine = message.Get<Machine>(2);
        // Returns before Complete, so the next burned dish gets another chance to teach this.
        if (!machine) return;
        Complete();
        const TutorialOverlay::Hint page{"tut.toss", Around(machine->GetNode().WorldPosition(), 1), true, true};
        // The overlay takes the player's tap, so the toss itself is done here once the page has
        // gone.
        LevelHint::Show("FoodTossTutorialPanel", {.pages = {page}, .onClose = [machine] { machine->TossFood(); }});
        LogHint("tut_food_burned", machine->id);
    }
};

// The unused number keeps the signature equal to that of ShowWaterFood, so that FoodTutorial can
// hold either one.
void ShowCommonFood(Vec3 order, int) {
    ORVController::FunnelLog("Level 1&2", 8, "Tut_combo_begin");
    LevelHint::Show("CommonFoodTutorialPanel", {.pages = {{"tut.new_dish", Around(order, 0.6f)}}, .onClose = [] {
                                                    ORVController::FunnelLog("Level 1&2", 9, "Tut_combo_complete");
                                                }});
}

/// The guest takes the drink once the order stands and the guest waits for it, which is a moment after the order
/// brought up the hint.
template <class Server>
Routine ServeWhenWanted(Ref<Server> server, int drink) {
    constexpr float kSettleSeconds = 0.1f;
    constexpr double kMostSeconds = 1;
    co_await Seconds(kSettleSeconds);
    // The wait ends as soon as the drink is wanted or the second is up, and the server is asked to
    // serve in both cases. With the settling time that is about 1.1 seconds of game time at most.
    for (const double end = Time::Now() + kMostSeconds; !IsWanted(drink) && Time::Now() < end;) co_await NextFrame();
    server->ServeFood();
}

// The routine runs on the server because the hint's node is destroyed right after onClose, before
// the drink is due. Without a server of this type nothing happens.
template <class Server>
void ServeFrom(int drink) {
    if (Server* server = Find<Server>()) server->StartRoutine(ServeWhenWanted(Ref<Server>(server), drink));
}

void ServeFirstDrink(int drink) {
    const std::string scene = Scenes().ActiveSceneName();
    Log::Debug("scene name: {}", scene);
    // The scene decides which type of dispenser is asked; in any other scene the hint closes
    // without serving.
    if (scene == "Restaurant1_1") {
        ServeFrom<RuouMachine>(drink);
    } else if (scene == "Restaurant2_1" || scene == "Restaurant3_1") {
        ServeFrom<MultiWaterMachine>(drink);
    }
}

/// In the world: where the drinks pour, if the kitchen has either kind of dispenser.
std::optional<Rect> DispenserArea() {
    // RuouMachine is tried first. The result is empty if there is no dispenser or it has no tap
    // area beneath it.
    const Component* dispenser = Find<RuouMachine>();
    if (!dispenser) dispenser = Find<MultiWaterMachine>();
    const TapArea* area = dispenser ? dispenser->GetNode().GetInChildren<TapArea>() : nullptr;
    return area ? std::optional(area->WorldBounds()) : std::nullopt;
}

void ShowWaterFood(Vec3 order, int drink) {
    // The dispenser is kept clear so that the chef and his words do not cover where the drink
    // comes from.
    const TutorialOverlay::Hint page{
        .textKey = "tut.drink", .focus = Around(order, 0.6f), .keepClear = DispenserArea()};
    LevelHint::Show("WaterFoodTutorialPanel", {.pages = {page}, .onClose = [drink] { ServeFirstDrink(drink); }});
}

/// Points out the first order of a dish or a drink.
class FoodTutorial final : public GameEvent {
public:
    // The show function is chosen per food, which lets drinks and dishes share the matching and
    // the completion.
    FoodTutorial(std::string name, int id, int foodId, void (*show)(Vec3, int))
        : GameEvent(std::move(name), id, OnFoodOrder), foodId(foodId), show(show) {}

    void Handle(const Message& message) override {
        constexpr int kDish = 4132;
        constexpr int kDishWithMore = 4147;
        const int ordered = message.Int(0);
        if (ordered != foodId && !(foodId == kDish && ordered == kDishWithMore)) return;
        show(message.Position(1), ordered);
        LogHint("tut_food_first_time", foodId);
        Complete();
    }

private:
    const int foodId;
    void (*const show)(Vec3, int);
};

class HeartGoalTutorial final : public GameEvent {
public:
    HeartGoalTutorial(std::string name, int id) : GameEvent(std::move(name), id, HeartGoal) {}

    void Handle(const Message& message) override {
        Complete();
        // The first page points at the place the message brings, the second at the goal in the top
        // bar; the level stays frozen across both.
        LevelHint::Show("HeartTutorialPanel", {.pages = {{"tut_heart_1", Around(message.Position(0), 0.6f)},
                                                         {"tut_heart_2", HudPart("Objective")}}});
    }
};

/// Advises cooking ahead, at the start of level 1-3.
class Level3ReadyCookingTutorial final : public GameEvent {
public:
    Level3ReadyCookingTutorial(std::string name, int id) : GameEvent(std::move(name), id, OnGameStart) {}

    void Handle(const Message& message) override {
        // The message gives restaurant 1 and then level 3, while GetLevelState takes the level
        // first. Any state but 0 keeps the hint away, and the event then stays uncompleted.
        if (message.Int(3) != 1 || message.Int(4) != 3 || DataController::Instance().GetLevelState(3, 1) != 0) return;
        Complete();
        const Ref<IngredientHolder> holder = Find<IngredientHolder>();
        // Without a holder there is no focus either, so the whole screen has to take the tap or
        // the page could not be closed.
        TutorialOverlay::Hint page{
            .textKey = "tut_ready_cooking", .wantsTapOnFocus = !!holder, .armSeconds = kArmSeconds};
        if (holder) page.focus = Around(holder->GetNode().WorldPosition(), 0.75f);
        // The holder is checked again because it may have gone while the page was up. Adding the
        // ingredient stands for the tap that the overlay took.
        LevelHint::Show("ReadyCookingTutorial", {.pages = {page}, .onClose = [holder] {
                                                     if (holder) holder->AddIngredient();
                                                 }});
    }
};

/// Points at Play when level 1-2 is first selected.
class PlayBtnTutorial final : public GameEvent {
public:
    PlayBtnTutorial(std::string name, int id) : GameEvent(std::move(name), id, OnOpenLevelSelect) {}

    void Handle(const Message& message) override {
        // The first number is the restaurant and the second the level, so other levels leave the
        // event waiting.
        if (message.Int(0) != 1 || message.Int(1) != 2) return;
        PlayBtnTutorialPanel::Spawn();
        Complete();
    }
};

}  // namespace

// The names matter too: LoadFromJson builds the path of the older completion file from them, so
// renaming an event would lose a completion kept only there.
EventManager::Events MakeTutorialEvents() {
    // Saves hold these ids, so they are fixed.
    EventManager::Events events;
    events.push_back(std::make_unique<PlayBtnTutorial>("Play Button", 10));
    events.push_back(std::make_unique<Level3ReadyCookingTutorial>("Ready Cooking", 11));
    events.push_back(std::make_unique<TimeLimitTutorial>("Time Limit", 12));
    events.push_back(std::make_unique<HeartGoalTutorial>("Heart Goal", 13));
    events.push_back(std::make_unique<FoodTossTutorial>("Food Toss", 14));
    // Codes run from 1 to 3, which gives ids 21 to 23 for the explanations and 31 to 33 for the
    // violations. Condition 2, for example, becomes "Condition 2" with id 22 and "Violation 2"
    // with id 32. A longer table must not run into the ids of the next group.
    for (int condition = 1; condition <= std::ssize(kConditionTexts); ++condition) {
        events.push_back(
            std::make_unique<ConditionTutorial>(fmt::format("Condition {}", condition), 20 + condition, condition));
        events.push_back(std::make_unique<ConditionViolateTutorial>(fmt::format("Violation {}", condition),
                                                                    30 + condition, condition));
    }
    // The third argument is the food id that an order must carry. The three drinks also get served
    // after their hint, while the dish only gets pointed out.
    events.push_back(std::make_unique<FoodTutorial>("Coffee", 40, 1000, ShowWaterFood));
    events.push_back(std::make_unique<FoodTutorial>("Cola", 41, 2000, ShowWaterFood));
    events.push_back(std::make_unique<FoodTutorial>("Lemonade", 42, 3000, ShowWaterFood));
    events.push_back(std::make_unique<FoodTutorial>("Avocado Toast", 43, 1115, ShowCommonFood));
    return events;
}

}  // namespace game
