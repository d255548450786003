/*
 * Runs a timed event on the menu. Introduce starts the player's time, the tap on the button marks
 * the event as shown and opens its panel, and Update hides the button and puts the energy cap back
 * when the time is up. Progress is kept in the preferences, but whether the clock runs and an
 * introduction is under way is kept in the object. Until CheckDoneEvent has run once, the event
 * counts as over.
 */
#include "game/events/LiveEventController.h"

#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/frame/ToolHelper.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/energy/EnergyController.h"
#include "game/shop/piggy/PiggyBank.h"

namespace game {

namespace {

constexpr int kTokensFlown = 3;

/// The values of an event's energy-revert preference.
enum EnergyRevert { kNeverRan = 0, kPending = 1, kReverted = 2 };

}  // namespace

LiveEventController::LiveEventController(const LiveEvent& event, Node& dock) : event(event) {
    button = DockButton::AddTo(dock, event.name, event.icon, {}, [this] { OnClickOpenPanel(); });
    button.AddClock([this] { return CountdownText(); });
}

void LiveEventController::OnStarted() {
    if (GetActiveEvent()) CheckDoneEvent();
}

void LiveEventController::Update() {
    // During an introduction the button must stay up for the player to tap, even if the time runs
    // out meanwhile.
    if (!IsOver() || isIntroducing) return;
    if (button.node->IsActive()) button.node->SetActive(false);
    CheckTimeEndEvent();
}

std::string LiveEventController::CountdownText() const {
    return TimeLeft(event.SecondsLeft()).Brief(isIntroducing ? "" : " ");
}

ChainResult LiveEventController::Introduce() {
    if (!GetActiveEvent() || Prefs().GetInt(event.shownKey) != 0 || !Data().IsInWindow()) return ChainResult::Passed;
    const auto [chapter, level] = Data().GetLevelOpenEvent();
    if (DataController::Instance().GetLevelState(chapter, level) <= 0) return ChainResult::Passed;
    // A second ask during the introduction holds the chain and changes nothing. The shown mark
    // waits for the tap, so a new controller asked before that starts over with a fresh end time.
    if (std::exchange(isIntroducing, true)) return ChainResult::Hint;

    event.EndAfter(DataController::LocalStamp(), event.lengthDays);
    OnIntroduced();
    RefreshButton();
    IntroduceButton(button, event.TextKey("intro"), [this] {
        isIntroducing = false;
        Prefs().SetInt(event.tutorialKey, 1);
        // Must be set before CheckDoneEvent below, which hides the button of an event that is not
        // shown.
        Prefs().SetInt(event.shownKey, 1);
        OnFirstTap();
        OpenPackPanel();
        CheckDoneEvent();
    });
    return ChainResult::Hint;
}

void LiveEventController::CheckDoneEvent() {
    isClockRunning = true;
    if (event.IsShown() && event.SecondsLeft() <= 0) {
        if (event.endMarkedKey) Prefs().SetInt(event.endMarkedKey, 1);
        Prefs().SetInt(event.doneKey, 1);
        Prefs().SetInt(event.pointsKey, 0);
    }
    const bool runs = event.IsShown() && GetActiveEvent() &&
                      LocalNow() > ToolHelper::ToDateTime(Data().GetDayStartEvent()) && !IsOver();
    button.node->SetActive(runs);
    if (!runs) return;
    // From here on the end of the event owes a revert of the energy cap.
    if (event.energyRevertKey) Prefs().SetInt(event.energyRevertKey, kPending);
    RefreshButton();
}

void LiveEventController::CheckTimeEndEvent() const {
    // Update comes here every frame once the event is over; the pending mark lets the rest run
    // once.
    if (!event.energyRevertKey || Prefs().GetInt(event.energyRevertKey) != kPending) return;
    Prefs().SetInt(event.energyRevertKey, kReverted);
    Prefs().SetInt(DataController::kMaxEnergyKey, DataController::kDefaultMaxEnergy);
    DataController& data = DataController::Instance();
    if (data.Energy() > DataController::kDefaultMaxEnergy) data.SetEnergy(DataController::kDefaultMaxEnergy);
    EnergyController::SetTextEnergyCount();
    data.SaveData(true);
}

void LiveEventController::OnClickOpenPanel() {
    if (!gate.Accept()) return;
    OpenPackPanel();
    OnButtonTap();
}

void LiveEventController::OpenPackPanel() {
    if (IsPanelOpen()) return;
    // The extension counts from the stored end, not from now: with 3 days added, a panel opened
    // one day late leaves 2.
    if (event.SecondsLeft() <= 0) event.EndAfter(Prefs().GetFloat(event.endTimeKey), event.extensionDays);
    panel = CreatePanel();
    RefreshButton();
}

void LiveEventController::FlyTokens(Vec3 from) const {
    MainMenuController::IncreaseEv(from, kTokensFlown, event.icon, *button.face);
}

bool LiveEventController::YieldsToFullPiggy() {
    if (Prefs().GetInt(PiggyBank::kCelebratedKey) != 0 || Prefs().GetInt(PiggyBank::kChainWaitsKey) != 0) return false;
    if (!DataController::Instance().IsFullPB()) return false;
    // This mark makes the next ask answer false, so the claim is held up once.
    Prefs().SetInt(PiggyBank::kChainWaitsKey, 1);
    return true;
}

ui::ProgressBar& LiveEventController::AddButtonBar(ui::Hue hue) const {
    return ui::AddProgressBar(*button.node, {.size = {150, 42}, .hue = hue});
}

}  // namespace game
