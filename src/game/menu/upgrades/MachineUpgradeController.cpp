/*
 * Fills the machine tab of the upgrade panel with stats and leads the player to an upgrade. On
 * start it may run the tutorials for the bread machine and the plate. At other times
 * ShowUpgradeHelper points at an affordable machine and sets a flag, and the next selection of a
 * machine moves the pointer on to the upgrade button.
 */
#include "game/menu/upgrades/MachineUpgradeController.h"

#include "game/data/DataController.h"
#include "game/menu/hooks/TutorialHooks.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"

namespace game {

namespace {

constexpr int kBreadMachine = 110;
constexpr int kPlate = 100;
constexpr int kMachineWithoutCount = 1350;
/// The level of the first restaurant before which its two upgrade tutorials run.
constexpr int kTutorialLevel = 6;

bool IsTutorialDue(int id) {
    DataController& data = DataController::Instance();
    // The price must be strictly below the gold owned, so a player with exactly the price does not
    // get the tutorial.
    return data.currentChapter == 1 && data.GetNextLevel(1) == kTutorialLevel && !kMachines.IsAtTop(id) &&
           kMachines.Price(id) < data.Gold();
}

}  // namespace

void MachineUpgradeController::OnStarted() {
    // Connected for every button, but ShowUpgradeHand does nothing unless ShowUpgradeHelper has
    // set the flag.
    for (const auto& button : buttons) button->selected.Connect(this, [this](UpgradeBtn&) { ShowUpgradeHand(); });
    if (IsTutorialDue(kBreadMachine)) {
        // The plate follows only if it can still be paid for after the bread machine.
        const int goldLeft = DataController::Instance().Gold() - kMachines.Price(kBreadMachine);
        // Relies on the bread machine being the first button and the plate the second. With 500
        // gold and prices of 200 and 300, 300 gold is left, so the plate tutorial follows.
        buttons.at(0)->OnSelect();
        TutorialHooks::ShowBreadMachineUpgrade(upgradeBtn->GetNode(),
                                               IsTutorialDue(kPlate) && kMachines.Price(kPlate) <= goldLeft);
    } else if (IsTutorialDue(kPlate)) {
        buttons.at(1)->OnSelect();
        TutorialHooks::ShowPlateUpgrade(upgradeBtn->GetNode());
    }
}

void MachineUpgradeController::ShowUpgradeHelper() {
    for (const auto& button : buttons) {
        // Takes the first unlocked machine in button order that fits the budget, not the cheapest;
        // if none does, no pointer appears.
        if (!kMachines.IsUnlocked(button->id) || kMachines.Price(button->id) > UpgradeWithRubyPanel::Budget()) continue;
        BringIntoView(*button);
        DetailPanelController::detailPanelController->PointAt(button->GetNode());
        canDisplayUpgradeHand = true;
        return;
    }
}

void MachineUpgradeController::ShowUpgradeHand() {
    // The exchange comes first, so the flag is used up even when the upgrade button is inactive,
    // and the hand cannot appear at some later selection.
    if (std::exchange(canDisplayUpgradeHand, false) && upgradeBtn->GetNode().IsActive()) {
        DetailPanelController::detailPanelController->PointAt(upgradeBtn->GetNode());
    }
}

void MachineUpgradeController::AddStats(int id) {
    const DataController& data = DataController::Instance();
    if (id != kMachineWithoutCount) {
        AddStat("icons/objective_dishes", "upgrade.count", std::to_string(data.GetMachineCount(id)),
                std::to_string(data.GetNextLevelMachineCount(id)));
    }
    // A work time of zero means there is no time to show, and the row is left out.
    if (const float seconds = data.GetMachineWorkTime(id, true); seconds != 0) {
        AddStat("icons/limit_time", "upgrade.time", Localization::Decimal(seconds),
                Localization::Decimal(data.GetMachineNextLevelWorkTime(id)));
    }
}

}  // namespace game
