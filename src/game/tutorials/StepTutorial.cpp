/*
 * Plays a scene's steps as a chain: DelayStep waits, freezes the game and shows a hint, and the
 * tap on it calls OnClickStep, which performs the action, lets guests in and starts the next
 * DelayStep. After the last step it logs the scene's event, starts the level's game loop and
 * destroys its node. Game time runs between hints and stands still under them. startTimes and
 * latestSeat carry facts from earlier steps to the waits and focuses of later ones.
 */
#include "game/tutorials/StepTutorial.h"

#include "engine/input/TapArea.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/config/ItemType.h"
#include "game/data/GameStore.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/GameController.h"
#include "game/level/customers/SeatController.h"
#include "game/level/items/PuddingItemController.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/Panel.h"

namespace game {
namespace {

constexpr float kInstantCookWait = 0.2f;
/// What a machine has made may stand out above it.
constexpr float kFoodHeadroom = 0.4f;
/// Over the kitchen and under the pause button.
constexpr int kShieldLayer = 5;

}  // namespace

StepTutorial::StepTutorial(FirstPlayScene scene, Kitchen& kitchen) : scene(std::move(scene)), kitchen(kitchen) {}

void StepTutorial::OnStarted() {
    // Between hints a stray tap could take away the very dish that the next one shows.
    GetNode().AddCanvas("TutorialShield", kShieldLayer).AddChild("Shield").FillScreen().Add<TapArea>();
    for (const auto& dish : scene.plated) kitchen->Get<ServePlateController>(dish.plate).StoreCookedFood(dish.foodId);
    LetIn(scene.guests);
    // The scene needs at least one step, as at(0) throws on an empty list.
    StartRoutine(DelayStep(0));
}

void StepTutorial::LetIn(const std::vector<CustomerFactory::Guest>& guests) {
    for (const auto& guest : guests) {
        CustomerFactory::instance->SpawnGuest(guest);
        // With several guests the last in the list counts; an empty list leaves the earlier seat
        // in place.
        latestSeat = guest.seat;
    }
}

Routine StepTutorial::DelayStep(size_t index) {
    // The reference stays valid across the waits because scene is a const member of this
    // component.
    const TutorialStep& step = scene.steps.at(index);
    co_await Seconds(WaitOf(step));
    // A page that came up in the meantime, such as a notice, would hide the hint.
    co_await UntilNoPopupShows();
    if (index == 0) OnBegun();
    Time::SetScale(0);
    const TutorialOverlay::Hint hint{step.text, FocusOf(step), !step.action.empty()};
    TutorialOverlay::Show(GetNode(), step.name, hint).tapped.Connect(this, [this, index] { OnClickStep(index); });
}

// A step that names both machines goes by cooks. For example, a machine with 5 seconds of work
// that was filled 3 seconds ago gives, through finishes and a wait of 0.5, 2 + 0.5 = 2.5 seconds;
// through cooks it gives 5.5.
float StepTutorial::WaitOf(const TutorialStep& step) const {
    const std::string& machine = step.cooks.empty() ? step.finishes : step.cooks;
    if (machine.empty()) return step.wait;
    // Replaces the step's own wait as well, not just the work time.
    if (IsBoosterOn(ItemType::Instant_Cook)) return kInstantCookWait;
    const float workTime = CurrentStore().GetMachineWorkTime(kitchen->Get<Machine>(machine).id);
    // Only a "fill" action records a start, so finishes must name a machine that an earlier step
    // filled; otherwise at() throws.
    const double worked = step.cooks.empty() ? Time::Now() - startTimes.at(machine) : 0;
    return std::abs(workTime - static_cast<float>(worked)) + step.wait;
}

std::optional<Rect> StepTutorial::FocusOf(const TutorialStep& step) const {
    if (step.focus.empty()) return std::nullopt;
    if (step.focus == "Order") return CustomerFactory::instance->seats.at(latestSeat)->Bounds();
    const Ref<Node> node = FindNode(step.focus);
    const TapArea* area = node->Get<TapArea>();
    // The tap area is preferred to the node's own rectangle because it is where a tap counts.
    Rect bounds = area ? area->WorldBounds() : node->WorldRect();
    if (node->Get<Machine>()) bounds.max.y += kFoodHeadroom;
    return bounds;
}

void StepTutorial::OnClickStep(size_t index) {
    const TutorialStep& step = scene.steps.at(index);
    // Time must run again before the next step is started, since its wait is in game time.
    Time::SetScale(1);
    Perform(step);
    LetIn(step.guests);
    if (index + 1 < scene.steps.size()) {
        StartRoutine(DelayStep(index + 1));
        return;
    }
    if (!scene.event.empty()) {
        FirebaseTrackings::LogEvent(scene.event, scene.parameter.empty()
                                                     ? std::vector<EventParameter>{}
                                                     : std::vector<EventParameter>{{scene.parameter, 1}});
    }
    // The level's loop starts only after the subclass hook, and the node goes last, taking the
    // shield with it.
    OnCompleted();
    CurrentGame().ManualStartGameLoop();
    GetNode().Destroy();
}

void StepTutorial::Perform(const TutorialStep& step) {
    if (step.action.empty()) return;
    // The pudding is found by its node's name, not as a station of the kitchen, and the step's
    // focus is not used to find it.
    if (step.action == "pudding") return Ref<Node>(FindNode("Pudding"))->Get<PuddingItemController>()->OnClickPudding();
    Station& station = kitchen->Get<Station>(step.focus);
    auto* machine = dynamic_cast<Machine*>(&station);
    if (step.action == "fill") {
        // Stored under the name that a later step's finishes must repeat exactly.
        startTimes[step.focus] = Time::Now();
        kitchen->Get<Machine>(step.focus).FillIngredent();
    } else if (step.action == "serve" && machine) {
        // A machine hands over its food directly, while a plate goes through the same selection as
        // "add".
        machine->ServeFood();
    } else if (step.action == "serve" || step.action == "add") {
        station.OnSelect();
    } else {
        Log::Error("Tutorial step {} has the unknown action {}", step.name, step.action);
    }
}

}  // namespace game
