/*
 * Picks the next tap worth making from the state of plates, machines, holders and toppings, and
 * puts a hand there after five idle seconds. DelayFindObject fills the four lists once; Update
 * runs the timer and calls CanEnableInstructionHand, which asks for a dish ready to serve first
 * and then for a step towards a product some customer still wants. The searches return a borrowed
 * pointer or null, and null means that the next possibility is tried.
 */
#include "game/level/hud/HintHand.h"

#include "engine/input/Input.h"
#include "game/kitchen/IngredientHolder.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/ToppingIngredient.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/GameController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/food/Food.h"
#include "game/level/food/Product.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float kIdleSeconds = 5;
/// By then the kitchen has settled which stations are in play.
constexpr float kSettleSeconds = 3;

// Gives the first match in list order, or null when nothing matches or the list is empty. The
// pointer is borrowed from the list's Ref.
template <class T, class Test>
const T* First(const std::vector<Ref<T>>& all, Test test) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const Ref<T>& each) { return test(*each); });
    return found == all.end() ? nullptr : found->Get();
}

}  // namespace

void HintHand::OnStarted() {
    hand = ui::AddHand(GetNode()).SetName("HintHand").SetActive(false);
    StartRoutine(DelayFindObject());
}

// The lists are taken once and not refreshed, so a station added later is unknown to the hand.
// Until they are filled the searches find nothing.
Routine HintHand::DelayFindObject() {
    co_await Seconds(kSettleSeconds);
    plates = FindAll<ServePlateController>();
    toppings = FindAll<ToppingIngredient>();
    machines = FindAll<Machine>();
    lstHolder = FindAll<IngredientHolder>();
}

void HintHand::Update() {
    // Under a panel's shade the hand would point at what cannot be tapped, and show through the shade.
    canShowHand = !IsLevelCovered();
    if (!canShowHand) {
        timeShowHand = 0;
        hand->SetActive(false);
    } else if (currentState == HandState::ONSHOW) {
        timeShowHand += Time::Delta();
    }
    // The timer starts over after a hint, so while the player stays idle the target is chosen
    // afresh at five-second intervals.
    if (timeShowHand >= kIdleSeconds) {
        timeShowHand = 0;
        CanEnableInstructionHand();
    }
    // This comes last so that a press wins over a hand placed earlier in the same frame.
    if (App().GetInput().AnyPressed()) {
        currentState = HandState::ONSHOW;
        timeShowHand = 0;
        hand->SetActive(false);
    }
}

bool HintHand::IsLevelCovered() const {
    return CurrentGame().isEndGame || IsAnyPopupShowing() || Find<TutorialOverlay>();
}

// A ready dish beats any preparation. Otherwise customers and their products are tried in order,
// and the first product with a possible step settles the target.
bool HintHand::CanEnableInstructionHand() {
    const Component* target = FindReadyDish();
    for (const CustomerController* customer : CustomerFactory::instance->activeCustomers) {
        for (const Product* product : customer->activeProducts) {
            if (!target) target = FindStepTowards(product->foodBase);
        }
    }
    if (target) ui::PointHand(*hand, target->GetNode().WorldPosition().XY()).SetActive(true);
    return target != nullptr;
}

const Component* HintHand::FindReadyDish() const {
    const auto holdsWanted = [](auto& plate) { return plate.activeFood && IsWanted(plate.activeFood->FoodId()); };
    if (const auto* plate = First(plates, holdsWanted)) return plate;
    // A completed machine counts here if no holder has its food's id. Food with such a holder is
    // left to FindStepTowards, which wants an empty plate for it.
    return First(machines, [&](const Machine& machine) {
        const bool servesDirectly = !First(lstHolder, [&](auto& holder) { return holder.id == machine.foodId; });
        return machine.state == MachineStates::Completed && servesDirectly && IsWanted(machine.foodId);
    });
}

// Ids add up: with food 100 on a plate and dish 120 wanted, the topping with id 20 completes it.
// Both ingredient lists must have a first entry, as it is read unchecked.
const Component* HintHand::FindTopping(const FoodBaseAsset& dish) const {
    for (const ServePlateController* plate : plates) {
        const Food* food = plate->activeFood;
        if (!food || food->IngredientIds().front() != dish.ingredientIds.front()) continue;
        const auto completes = [&](auto& topping) { return topping.foodId + food->FoodId() == dish.foodId; };
        if (const auto* topping = First(toppings, completes)) return topping;
    }
    return nullptr;
}

// Works backwards from the end of the recipe: a topping that completes the dish, then a cooked
// base, then raw food for a free machine, then a burned machine to clear. Without an empty plate a
// new base has nowhere to go, so the search stops after the toppings.
const Component* HintHand::FindStepTowards(const FoodBaseAsset& dish) const {
    if (const Component* topping = FindTopping(dish)) return topping;
    if (!First(plates, [](auto& plate) { return !plate.activeFood; })) return nullptr;
    const int base = dish.ingredientIds.front();
    const auto machineIn = [&](MachineStates state) {
        return First(machines, [&](auto& machine) { return machine.foodId == base && machine.state == state; });
    };
    if (const Machine* completed = machineIn(MachineStates::Completed)) return completed;
    // The free machine is just the condition; the hand goes to the holder, where the tap is made.
    if (machineIn(MachineStates::Standby)) return First(lstHolder, [&](auto& holder) { return holder.id == base; });
    return machineIn(MachineStates::Burned);
}

}  // namespace game
