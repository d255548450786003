#pragma once

#include "game/kitchen/layouts/StationLayout.h"

namespace game {

/// Brings as many units of a machine into play as the player has, on their base. Where the base has a size, a tap on it
/// goes to the first unit that has something to serve.
class MultiMachineController : public StationLayout {
public:
    using StationLayout::StationLayout;

    void ServeFood();

protected:
    void OnCreated() override;
    void SetUp(int count, std::string_view baseEnding);
};

/// A drinks fountain: one body, tapped as a whole, with a glass for each unit. It is out even while locked.
class MultiWaterMachine : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

protected:
    void OnCreated() override;
};

/// A group of soup pots, which also sets out a bowl for each.
class MultiMisoMachine : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

protected:
    void OnCreated() override;
};

}  // namespace game
