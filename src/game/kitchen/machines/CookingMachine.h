#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// How a kind departs from the standard cycle.
struct CookingTraits {
    enum class Taps { OffWhileEmptyOrWorking, OffOnceServed, Always };

    /// The food goes onto a dish that lies on a plate already.
    bool isAddOn = false;
    Taps taps = Taps::OffOnceServed;
    bool hasRoundTapArea = false;
    bool swellsOnTap = true;
    bool hasCookingSound = true;
    /// Shows that the no-burning booster guards the food.
    bool showsShield = true;
    /// Until the food burns, for a player of the harder tier.
    float hardBurnSeconds = 12;
    /// How far above the machine a broken condition is pointed out.
    float violationLift = 1;
    /// The work time at which the motion plays at its own speed, if it keeps pace with the work.
    float naturalWorkSeconds = 0;
};

/// The standard cycle: a holder fills the machine, the food cooks and then waits, a tap moves it to a plate. Food that
/// waits too long burns, and a double tap throws it away.
class CookingMachine : public Machine {
public:
    CookingMachine(const StationData& data, const CookingTraits& traits) : Machine(data), traits(traits) {}

    void OnSelect() override;
    bool FillIngredent() override;
    bool ServeFood() override;
    void TossFood() override;
    void BackToWorkingStatus() override;
    bool IsMachineStandby() const { return state == MachineStates::Standby; }
    void AntiOverCookItemState() { antiOverCookEffect->SetActive(traits.showsShield); }

    float burnTime = 0;
    const CookingTraits traits;

protected:
    void OnCreated() override;
    void OnWorkDone() override;
    void WhileCompleted() override;

    /// Passes the finished food on. False when nothing takes it.
    virtual bool Deliver();
    virtual int ContentId() const { return foodId; }

private:
    void Burn();
    void Empty();

    double clickTimeStamp = -1;
    Ref<Node> antiOverCookEffect;
};

}  // namespace game
