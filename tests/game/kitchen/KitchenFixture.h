#pragma once

#include "game/kitchen/Kitchen.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/GameController.h"
#include "support/GameFixture.h"

namespace game {

/// A restaurant's last level, so that everything is unlocked, with no customers but those that a test seats.
class KitchenFixture : public support::GameFixture {
protected:
    struct Setting {
        int upgrade = 1;
        int tier = 0;
        std::vector<int> boosters;
        ConditionCode condition = ConditionCode::None;
        std::optional<int> level;
    };

    void Open(int restaurant, const Setting& setting);
    void Open(int restaurant) { Open(restaurant, {}); }
    /// Seats a customer and waits until the order is taken.
    void Order(std::vector<int> foodIds);
    /// Taps the middle of a node.
    void Tap(std::string_view name, int times = 1);
    /// Runs until a machine's work is done and plated.
    void Finish(std::string_view machine) { Run(MachineAt(machine).timeRemain + 0.2f); }

    Machine& MachineAt(std::string_view name) const { return kitchen->Get<Machine>(name); }
    /// The id of the food on a plate, or 0.
    int On(std::string_view plate) const;
    static std::vector<int> Served() { return CurrentGame().servedFoods; }

    Ref<Kitchen> kitchen;
    int seat = 0;
};

}  // namespace game
