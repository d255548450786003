/*
 * Runs the state and countdown that machines share. Each frame Update() settles the sound, then
 * hands over to the step for the current state: Standby and Completed go to hooks, Working to
 * Work(), which calls OnWorkDone() when time runs out. BeginWork() leads from Standby to Working,
 * and Enter() changes state, pose, clock and sound together. Both use the picture and clock, so
 * SetUpWork() has to come before them.
 */
#include "game/kitchen/machines/Machine.h"

#include "game/config/ItemType.h"
#include "game/data/GameStore.h"
#include "game/frame/AudioController.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

void Machine::OnCreated() {
    Station::OnCreated();
    plates = GetKitchen().UnitsOf<ServePlateController>(data.to);
}

void Machine::SetUpWork(const Sprite* body) {
    workDuration = CurrentStore().GetMachineWorkTime(id, false);
    animationController = GetNode().Add<MachineAnimationController>(data, body);
    ExtendTapArea(animationController->FoodNode());
    // The clock hangs on the kitchen's foreground instead of on the machine, so it needs a
    // position of its own here and has to be disposed of in OnDestroyed().
    activeClock = MachineClockController::Spawn(*GetKitchen().foreground, GetNode().Position() + data.clockAt);
}

void Machine::OnEnabled() {
    MessageManager::AddSubcriber(TavrenMessageType::OnGameEnd, *this);
}

void Machine::OnDisabled() {
    MessageManager::RemoveSubcriber(TavrenMessageType::OnGameEnd, *this);
    sfxSource.Stop();
}

void Machine::OnDestroyed() {
    if (activeClock) activeClock->Dispose();
}

// Ignores which message came: any message stops the countdown and the hooks, and the next
// UpdateSound() silences the loop.
void Machine::Handle(const Message&) {
    isPlaying = false;
    if (animationController) animationController->Pause();
}

bool Machine::BeginWork(bool withSound) {
    constexpr float kInstantSeconds = 0.06f;

    if (state != MachineStates::Standby) return false;
    if (IsBoosterOn(ItemType::Instant_Cook)) {
        // Work() divides by workDuration, so this has to stay above zero.
        workDuration = kInstantSeconds;
        Sparkle();
    }
    timeRemain = workDuration;
    Enter(MachineStates::Working, MachinePose::Working);
    // Has to follow Enter(), which clears soundStart and would cancel the sound again.
    if (withSound) FoodMakingSound();
    return true;
}

void Machine::Enter(MachineStates newState, MachinePose pose) {
    state = newState;
    FoodCompletedSound();
    animationController->PlayAnimation(pose);
    activeClock->HideClock();
}

void Machine::Update() {
    // Comes before the isPlaying test; after it, a loop still sounding when the level ends would
    // never be stopped from here.
    UpdateSound();
    if (!isPlaying) return;
    switch (state) {
        case MachineStates::Standby: return WhileStandby();
        case MachineStates::Working: return Work();
        case MachineStates::Completed: return WhileCompleted();
        case MachineStates::Burned: return;
    }
}

void Machine::Work() {
    timeRemain -= Time::Delta();
    // With a workDuration of 5 and 2 seconds left, progress is 1 - 2/5 = 0.6. The last frame may
    // overshoot 1 a little, as timeRemain can fall below zero.
    const float progress = 1 - timeRemain / workDuration;
    activeClock->SetFillAmount(progress, true);
    animationController->SetProgress(progress);
    // An override has to leave Working, or it is called again in the next frame.
    if (timeRemain <= 0) OnWorkDone();
}

void Machine::FoodMakingSound() {
    constexpr float kDelaySeconds = 0.15f;
    soundStart = Time::Now() + kDelaySeconds;
}

// The sound is a loop, so it has to fall silent while the level stands still. It plays at the level it was made at,
// a little under the other effects.
void Machine::UpdateSound() {
    const bool isCooking = isPlaying && soundStart && Time::Scale() > 0;
    const bool isHeard = isCooking && Time::Now() >= *soundStart && AudioController::SFX();
    if (!isHeard) return sfxSource.Stop();
    if (!sfxSource.IsPlaying()) sfxSource.Play(data.sound);
}

}  // namespace game
