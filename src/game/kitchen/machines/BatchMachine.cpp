/*
 * Cooks a whole batch at once and offers a portion to each plate in play. Work starts through
 * FillIngredent, from a tap, a holder or WhileStandby as the traits say. OnWorkDone then sets the
 * wait that WhileCompleted counts down before Distribute returns the machine to standby.
 * timeRemain serves both as the first delay and as that wait.
 */
#include "game/kitchen/machines/BatchMachine.h"

#include "game/data/GameStore.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

using Start = BatchTraits::Start;

void BatchMachine::OnCreated() {
    Machine::OnCreated();
    SetUpWork(StationSprite(data));
    SetTappable(traits.start == Start::Tap);
    timeRemain = traits.firstDelay;
    if (traits.plating != BatchTraits::Plating::ByCount) ShowPlatesByLevel();
    if (!IngredientSprite(foodId, Suffix(FoodLook::Raw))) return;
    std::vector<Vec2> places = data.slots;
    // Three slots at level 2 give two places; with no slots, the one place is foodAt.
    places.resize(places.empty() ? 1 : std::min<size_t>(places.size(), MachineLevel(id)), data.foodAt);
    animationController->SetFood({foodId}, places);
}

void BatchMachine::ShowPlatesByLevel() {
    constexpr int kByProgressAlone = -1;
    const bool isOut =
        traits.plating == BatchTraits::Plating::ByLevel || CurrentStore().IsMachineUnlocked(id, kByProgressAlone);
    for (int i = 0; i < std::ssize(plates); ++i) plates[i]->GetNode().SetActive(isOut && i < MachineLevel(id));
}

void BatchMachine::OnSelect() {
    if (!isPlaying || (traits.needsRoom && !AnyCanStore(plates))) return;
    Swell();
    FillIngredent();
}

bool BatchMachine::FillIngredent() {
    const bool isFed = traits.start == Start::Holder;
    // Taps and self-starts test for room before they get here, so only a holder's call is tested.
    if (isFed && traits.needsRoom && !(isPlaying && AnyCanStore(plates))) return false;
    if (!BeginWork(traits.hasCookingSound)) return false;
    if (isFed) PlaySound("sfx/add_ingredient");
    return true;
}

void BatchMachine::WhileStandby() {
    if (traits.start != Start::Itself) return;
    timeRemain -= Time::Delta();
    // A self-starting machine waits for room whatever needsRoom says.
    if (timeRemain <= 0 && AnyCanStore(plates)) FillIngredent();
}

void BatchMachine::OnWorkDone() {
    Enter(MachineStates::Completed, MachinePose::Ready);
    timeRemain = traits.readySeconds;
    if (traits.chimesTwice) PlaySound("sfx/ready");
    // The exact comparison holds because the trait is set from this same constant.
    if (traits.readySeconds == BatchTraits::kAtOnce) Distribute();
}

void BatchMachine::WhileCompleted() {
    timeRemain -= Time::Delta();
    if (timeRemain <= 0) Distribute();
}

void BatchMachine::Distribute() {
    PlaySound("sfx/ready");
    for (const auto& plate : plates) {
        if (plate->IsInPlay()) plate->StoreCookedFood(foodId);
    }
    Enter(MachineStates::Standby, MachinePose::Idle);
}

}  // namespace game
