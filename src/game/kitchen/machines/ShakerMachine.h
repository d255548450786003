#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// Moves to the first empty plate and fills it there, then the next, and goes home when all are full. Each upgrade
/// level divides its work time. A tap on it serves from its plates, and starts the drink in hand afresh.
class ShakerMachine : public Machine {
public:
    using Machine::Machine;

    void OnSelect() override;
    bool FillIngredent() override;

protected:
    void OnCreated() override;
    void WhileStandby() override;
    void OnWorkDone() override;
    void WhileCompleted() override;

private:
    void MoveTo(Vec3 position);

    Vec3 home;
    Vec3 destination;
    Ref<ServePlateController> plate;
};

/// The teapot.
class KouchaMachineController : public ShakerMachine {
public:
    using ShakerMachine::ShakerMachine;
};

/// The cocktail shaker.
class CoktailMachineController : public ShakerMachine {
public:
    using ShakerMachine::ShakerMachine;
};

}  // namespace game
