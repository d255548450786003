#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// Keeps a drink in each of its slots, one slot for each upgrade level. A tap serves the first drink and starts the
/// brew afresh, even if one was under way; the empty slots are refilled together when a brew ends.
class DispenserMachine : public Machine {
public:
    using Machine::Machine;

    void OnSelect() override { ServeFood(); }
    bool FillIngredent() override;
    bool ServeFood() override;
    int Drinks() const;

protected:
    void OnCreated() override;
    void WhileStandby() override { FillIngredent(); }
    void OnWorkDone() override;
    void WhileCompleted() override;

private:
    struct Slot {
        Ref<Node> place;
        Ref<Node> emptyCup;
        Ref<Food> drink;
    };

    std::vector<Slot> slots;
};

/// The coffee maker of the first restaurant, and its like.
class RuouMachine : public DispenserMachine {
public:
    using DispenserMachine::DispenserMachine;
};

/// The wine cask, and its like.
class WineMachine : public DispenserMachine {
public:
    using DispenserMachine::DispenserMachine;
};

}  // namespace game
