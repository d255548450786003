#pragma once

#include "game/menu/upgrades/UpgradeTab.h"

namespace game {

/// The machine tab of a restaurant's panel. An upgrade makes a machine faster or gives it more places.
class MachineUpgradeController final : public UpgradeTab {
public:
    MachineUpgradeController() : UpgradeTab(kMachines, 0.25f) {}

    void UpgradeMachine() { ApplyUpgrade(); }
    /// Points at the first machine that gold and rubies together pay for, and after the next choice at the upgrade
    /// button.
    void ShowUpgradeHelper();

private:
    void OnStarted() override;
    void AddStats(int id) override;
    void ShowUpgradeHand();

    bool canDisplayUpgradeHand = false;
};

}  // namespace game
