/*
 * Takes one food at a time through standby, work, completed and burned. FillIngredent starts the
 * work, OnWorkDone picks the burn time, WhileCompleted counts it down to Burn, and ServeFood
 * delivers the food or throws it away, which leads back to standby. burnTime must be set before
 * BackToWorkingStatus, which starts timeRemain from it.
 */
#include "game/kitchen/machines/CookingMachine.h"

#include "game/config/ItemType.h"
#include "game/config/LevelData.h"
#include "game/config/PlayerClassifyController.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"

namespace game {

void CookingMachine::OnCreated() {
    Machine::OnCreated();
    SetUpWork(StationSprite(data));
    animationController->SetFood({foodId}, {data.foodAt});
    if (traits.hasRoundTapArea && tapArea) tapArea->SetCapsule(TapSize(data.size));
    antiOverCookEffect = AddPicture(GetNode(), "Shield", GetSprite("kitchens/common/shield")).GetNode();
    antiOverCookEffect->SetPosition(Vec3{-data.clockAt.x, data.clockAt.y, -4}).SetActive(false);
}

void CookingMachine::OnSelect() {
    if (!isPlaying) return;
    if (traits.swellsOnTap) Swell();
    ServeFood();
}

bool CookingMachine::FillIngredent() {
    if (!BeginWork(traits.hasCookingSound)) return false;
    if (IsBoosterOn(ItemType::Anti_OverCook)) AntiOverCookItemState();
    if (traits.naturalWorkSeconds > 0) {
        animationController->PlayAnimation(MachinePose::Working, traits.naturalWorkSeconds / workDuration);
    }
    if (traits.taps == CookingTraits::Taps::OffWhileEmptyOrWorking) SetTappable(false);
    PlaySound("sfx/add_ingredient");
    return true;
}

void CookingMachine::OnWorkDone() {
    constexpr float kBurnSeconds = 15;
    constexpr float kEasyBurnSeconds = 23;
    const int tier = PlayerClassifyController::instance->GetPlayerTier();
    // Tier -1 gives 23 seconds, tier 0 gives 15, and tier 1 gives the kind's hardBurnSeconds, 12
    // by default.
    burnTime = tier < 0 ? kEasyBurnSeconds : tier > 0 ? traits.hardBurnSeconds : kBurnSeconds;
    BackToWorkingStatus();
    PlaySound("sfx/ready");
}

// Whatever the state was, the food counts as completed again with its full burnTime ahead.
void CookingMachine::BackToWorkingStatus() {
    Enter(MachineStates::Completed, MachinePose::Ready);
    timeRemain = burnTime;
    SetTappable(true);
}

void CookingMachine::WhileCompleted() {
    // The countdown is held, not reset, so it goes on from the same point when the booster ends.
    if (IsBoosterOn(ItemType::Anti_OverCook)) return;
    timeRemain -= Time::Delta();
    // With a burnTime of 15 and 10 left, the clock is one third full.
    activeClock->SetFillAmount(1 - timeRemain / burnTime, false);
    if (timeRemain <= 0) Burn();
}

void CookingMachine::Burn() {
    Enter(MachineStates::Burned, MachinePose::Burned);
    PlaySound("sfx/burn");
    const ConditionCode condition = CurrentLevel().ConditionType();
    const Vec3 position = GetNode().WorldPosition();
    GameController* gameController = Find<GameController>();
    // A no-burn level reports a violation through the game controller; other levels send their
    // condition type along in a message instead.
    if (condition != ConditionCode::NoBurn) {
        MessageManager::SendMessage(
            {TavrenMessageType::OnFoodBurned, {static_cast<int>(condition), position + Vec3{0, 1, 0}, this}});
    } else if (gameController) {
        gameController->SendMessageBurnedViolate(position + Vec3{0, traits.violationLift, 0});
    }
    if (gameController) gameController->OnFoodBurned(foodId);
}

bool CookingMachine::ServeFood() {
    // The exchange stores this tap's time and yields the previous one, so each call counts as a
    // tap, even one that serves nothing.
    const bool isDoubleTap = Time::Now() - std::exchange(clickTimeStamp, Time::Now()) < kDoubleTapSeconds;
    if (state == MachineStates::Burned && isDoubleTap) {
        TossFood();
    } else if (state == MachineStates::Completed && Deliver()) {
        Empty();
    } else {
        // Lets MultiMachineController::ServeFood go on to the next unit.
        return false;
    }
    // Nothing is left to tap until the next food is done.
    if (traits.taps != CookingTraits::Taps::Always) SetTappable(false);
    return true;
}

bool CookingMachine::Deliver() {
    return traits.isAddOn ? TopFirstDish(plates, foodId) : StoreOnFirstPlate(plates, foodId);
}

void CookingMachine::TossFood() {
    if (state == MachineStates::Standby) return;
    Empty();
    TossInBin(ContentId());
}

void CookingMachine::Empty() {
    Enter(MachineStates::Standby, MachinePose::Idle);
    antiOverCookEffect->SetActive(false);
}

}  // namespace game
