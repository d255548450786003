#pragma once

#include "engine/audio/Audio.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/Station.h"
#include "game/kitchen/machines/MachineAnimationController.h"
#include "game/kitchen/machines/MachineClockController.h"
#include "game/kitchen/plates/ServePlateController.h"

namespace game {

enum class MachineStates { Standby, Working, Completed, Burned };

/// Turns an ingredient into food, by the clock. This is what every kind shares: the state, the work countdown with its
/// clock, picture and sound, the instant-cook booster, and stopping for good when the level ends.
class Machine : public Station, public IMessageHandle {
public:
    explicit Machine(const StationData& data) : Station(data), id(data.machineId), foodId(data.foodId) {}

    /// Starts the work. False, and nothing changes, when the machine cannot take it now.
    virtual bool FillIngredent() = 0;
    /// True when something left the machine.
    virtual bool ServeFood() { return false; }
    /// Throws burned food away.
    virtual void TossFood() {}
    /// The second chance: makes burned or nearly burned food good again.
    virtual void BackToWorkingStatus() {}

    void Handle(const Message& message) override;

    const int id;
    const int foodId;
    float workDuration = 5;
    /// Of the work, or until the food burns.
    float timeRemain = 5;
    bool isPlaying = true;
    MachineStates state = MachineStates::Standby;
    Plates plates;
    Ref<MachineClockController> activeClock;
    Ref<MachineAnimationController> animationController;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

    /// Gives the machine its picture, clock and work time.
    void SetUpWork(const Sprite* body);
    /// Goes from Standby to Working, or returns false.
    bool BeginWork(bool withSound = true);
    void Enter(MachineStates newState, MachinePose pose);

    // Called in each frame of play, by state.
    virtual void WhileStandby() {}
    virtual void OnWorkDone() {}
    virtual void WhileCompleted() {}

private:
    void Work();
    /// Lets the cooking sound set in, a moment from now.
    void FoodMakingSound();
    void FoodCompletedSound() { soundStart.reset(); }
    void UpdateSound();

    audio::Loop sfxSource;
    /// When the cooking sound sets in; unset while there is none.
    std::optional<double> soundStart;
};

}  // namespace game
