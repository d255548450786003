/*
 * Runs the HUD's energy chip and two clocks, one that gives energy back and one that uses up
 * unlimited energy. Both clocks are time stamps in DataController that are compared with the
 * current UTC stamp, so time spent away counts too. Creation and resume credit a long absence in
 * one go, then a routine moves both clocks on and redraws the chip once a second. The static entry
 * points reach the chip through the shared instance.
 */
#include "game/menu/energy/EnergyController.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/FlyingProp.h"
#include "game/menu/Ledger.h"
#include "game/menu/energy/EnergyPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kSource = "energy_panel";

// Minutes are not folded into hours: 3725 seconds give "62:05".
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Negative when the stamp lies in the future, for instance after the device clock was set back.
double RefillClockAge() {
    return DataController::UtcStamp() - DataController::Instance().EnergyTimeStamp();
}

}  // namespace

EnergyController& EnergyController::AddTo(Node& parent) {
    ui::Counter& chip = ui::AddCounter(parent, "Energy", "icons/energy", {}, 290);
    Node& node = chip.GetNode();
    EnergyController& energy = node.Add<EnergyController>();
    energy.energyIcon = chip.Icon();
    energy.timeCountDown = chip.Label();
    energy.energyCount = ui::AddLabel(chip.Icon().GetNode(), {}, ui::kNumber);
    energy.energyCount->GetNode().SetName("EnergyCount").SetPosition(Vec2{24, -18});
    energy.buyEnergyBtn =
        ui::AddRoundButton(node, "BuyEnergy", "icons/plus", OpenBuyEnergyPanel, ui::Hue::Green, 76).GetNode();
    ui::Pin(*energy.buyEnergyBtn, anchor::kRight, {-24, -2});
    return energy;
}

void EnergyController::OnCreated() {
    instance = this;
    // This has to come before the routine. RunRefillClock gives a single energy however old the
    // stamp is and then moves the stamp to now, so the rest of a long absence would be lost.
    CreditTimeAway();
    StartRoutine(ReplenishEnergy());
}

void EnergyController::OnPause(bool paused) {
    // Only the return to the game matters, as the stamps cover the time in between.
    if (paused) return;
    CreditTimeAway();
    RunUnlimitedClock();
    Refresh();
}

// Whole periods only: an age of 4000 seconds gives 2. CreditTimeAway then moves the stamp by 3600,
// and the other 400 seconds count towards the next energy. A stamp in the future gives 0.
int EnergyController::CalculateGainEnergy() {
    return static_cast<int>(
        std::clamp<double>(RefillClockAge() / ENERGY_REPLENISH_TIME, 0, DataController::MaxEnergy()));
}

void EnergyController::CreditTimeAway() {
    DataController& data = DataController::Instance();
    const int gain = CalculateGainEnergy();
    // Worked out before the gain is stored, since afterwards the sum would count it twice.
    const bool overflows = data.Energy() + gain > DataController::MaxEnergy();
    if (gain > 0) {
        // The clock moves first, so that the save which follows never holds the energy without it.
        data.SetEnergyTimeStamp(data.EnergyTimeStamp() + gain * ENERGY_REPLENISH_TIME);
        data.SetEnergy(data.Energy() + gain);
    }
    LogEarned("energy", kSource, overflows ? 0 : gain);
}

Routine EnergyController::ReplenishEnergy() {
    while (true) {
        RunUnlimitedClock();
        RunRefillClock();
        Refresh();
        co_await RealSeconds(1);
    }
}

int EnergyController::CalculateTimePassUnlimitedEnergy() {
    const DataController& data = DataController::Instance();
    return static_cast<int>(std::clamp<double>(DataController::UtcStamp() - data.UnlimitedEnergyTimeStamp(), 0,
                                               data.UnlimitedEnergyDuration()));
}

void EnergyController::RunUnlimitedClock() {
    DataController& data = DataController::Instance();
    const int left = data.UnlimitedEnergyDuration();
    if (left <= 0) return;
    const double now = DataController::UtcStamp();
    // Read before the duration is written, because the duration is its upper limit. With 60
    // seconds left and 2.7 gone by, 2 are taken off and the stamp moves by 2, which leaves 0.7 for
    // the next pass. If the device clock went back, nothing is taken off and the stamp drops to
    // now.
    const int passed = CalculateTimePassUnlimitedEnergy();
    data.SetUnlimitedEnergyDuration(left - passed);
    // By whole seconds, so that the fractions between two passes add up.
    data.SetUnlimitedEnergyTimeStamp(std::min(data.UnlimitedEnergyTimeStamp() + passed, now));
}

void EnergyController::RunRefillClock() {
    DataController& data = DataController::Instance();
    const double age = RefillClockAge();
    // An age down to minus one period is let through, so a small step back of the device clock
    // does not restart the wait. Beyond that the clock starts again from now, without giving
    // energy.
    if (std::abs(age) <= ENERGY_REPLENISH_TIME) return;
    data.SetEnergyTimeStamp(DataController::UtcStamp());
    if (age < 0) return;
    data.SetEnergy(data.Energy() + 1);
    LogEarned("energy", kSource, 1);
}

void EnergyController::Refresh() {
    const DataController& data = DataController::Instance();
    const bool isUnlimited = data.UnlimitedEnergyDuration() > 0;
    // PlayIncreaseEnergyEffect measures the gain against this count.
    currentEnergy = data.Energy();
    energyIcon->SetSprite(isUnlimited ? "icons/energy_unlimited" : "icons/energy");
    energyCount->SetText(currentEnergy).GetNode().SetActive(!isUnlimited);
    buyEnergyBtn->SetActive(currentEnergy == 0 && !isUnlimited);
    if (isUnlimited) {
        timeCountDown->SetText(MinutesAndSeconds(data.UnlimitedEnergyDuration()));
    } else if (currentEnergy < DataController::MaxEnergy()) {
        // The upper limit is two periods because RunRefillClock lets the stamp lie up to one
        // period ahead, which shows as "60:00".
        timeCountDown->SetText(MinutesAndSeconds(static_cast<int>(
            std::clamp<double>(ENERGY_REPLENISH_TIME - RefillClockAge(), 0, 2 * ENERGY_REPLENISH_TIME))));
    } else {
        timeCountDown->SetText(Loc("energy_full"));
    }
}

void EnergyController::OpenBuyEnergyPanel() {
    if (instance) EnergyPanelController::Spawn([] { instance->PlayIncreaseEnergyEffect(); });
}

void EnergyController::SetTextEnergyCount() {
    if (instance) instance->Refresh();
}

void EnergyController::PlayIncreaseEnergyEffect() {
    const FlyingProp bolt{.sprite = "icons/energy", .scatter = 1.5f, .scatterSeconds = 0.5f, .homeSeconds = 0.25f};
    // One bolt for each energy gained since the last Refresh. The Refresh below must stay after
    // this, or the difference would be 0.
    bolt.LaunchSpread(DataController::Instance().Energy() - currentEnergy, {}, energyIcon->GetNode());
    AudioController::PlaySfx("sfx/energy");
    Refresh();
}

void EnergyController::PlayUnlimitedEnergyEffect() {
    if (!instance) return;
    instance->buyEnergyBtn->SetActive(false);
    const FlyingProp bolt{
        .sprite = "icons/energy_unlimited", .scatter = 1.5f, .scatterSeconds = 0.5f, .homeSeconds = 0.5f};
    // The punch and the redraw wait until the bolt lands. The callback needs no capture, as the
    // instance is static.
    bolt.Launch({}, instance->energyIcon->GetNode(), [] {
        AudioController::PlaySfx("sfx/energy");
        ui::Punch(instance->energyIcon->GetNode());
        instance->Refresh();
    });
}

}  // namespace game
