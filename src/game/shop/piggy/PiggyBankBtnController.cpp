/*
 * Derives the button's look from the saved bank each time SetupData runs; between those runs,
 * Update only rewrites the clock. The introduction is a routine that pauses the game for each hint
 * and opens the bank's panel midway. The full-bank celebration leads on to the same panel through
 * a callback.
 */
#include "game/shop/piggy/PiggyBankBtnController.h"

#include "game/data/DataController.h"
#include "game/shop/OfferTime.h"
#include "game/shop/piggy/FullPiggyBankPanelController.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/shop/piggy/PiggyBankPanelController.h"

namespace game {
namespace {

void OpenBankPanel(bool forceOpen) {
    if (!Find<PiggyBankPanelController>()) OpenPanel<PiggyBankPanelController>("PiggyBankPanel", forceOpen);
}

}  // namespace

PiggyBankBtnController::PiggyBankBtnController(Node& dock)
    : piggyBankBtn(AddOfferIcon(dock, "PiggyIcon", {}, OnForceClickPiggyBankBtn)),
      progressImg(ui::AddProgressBar(*piggyBankBtn.node, {.size = {160, 44}, .hue = ui::Hue::Red})),
      notify(ui::AddBadge(*piggyBankBtn.picture->GetNode().Parent())) {
    ui::Pin(progressImg->GetNode(), anchor::kBottom, {0, 24});
}

void PiggyBankBtnController::SetupData() {
    DataController& data = DataController::Instance();
    // This goes first, as it may empty the bank whose rubies are read next. It judges by the
    // duration from before CountDown, so a window that ran out while the player was away is only
    // noticed below, and replacing the bank waits for a later call.
    PiggyBank::StartCycleIfDue();
    isPassLevel17 = data.GetLevelState(1, 7) > 0 && data.PbRuby() > 0;
    PiggyBank::CountDown();
    const bool isFull = data.IsFullPB();
    // Only a full bank disappears when its time is up; one that is still filling keeps its icon.
    SetActiveIcon(isPassLevel17 && !(isFull && data.PbTimeDuration() <= 0));
    piggyBankBtn.picture->SetSprite(PiggyBank::Sprite());
    notify->SetShown(isPassLevel17 && PiggyBank::CanBreak());
    // The timer takes the place of the full bar.
    progressImg->SetValue(PiggyBank::Fill()).GetNode().SetActive(!isFull);
    piggyBankBtn.countdown->GetNode().Parent()->SetActive(isFull);
}

void PiggyBankBtnController::Update() {
    Text& timeText = *piggyBankBtn.countdown;
    // The clock's parent is shown only for a full bank, so no text is made while it fills.
    if (timeText.GetNode().IsActiveInHierarchy()) timeText.SetText(ClockText(PiggyBank::SecondsLeft()));
}

bool PiggyBankBtnController::CanShowTutorial() const {
    return isPassLevel17 && !DataController::Instance().HasCompletedTutorial(kIntroTutorial);
}

void PiggyBankBtnController::ShowIntroTutorial() {
    StartRoutine(PlayIntro());
}

Routine PiggyBankBtnController::PlayIntro() {
    constexpr float kPauseSeconds = 0.2f;
    UIController::SetCanBack(false);
    // The button must be visible to have a place for the hints to point at, whatever SetupData
    // decided.
    SetActiveIcon(true);
    co_await NextFrame();  // The dock makes room for the button.
    co_await NextFrame();
    const Rect button = piggyBankBtn.node->WorldRect();
    co_await Explain({.textKey = "piggy.intro1", .focus = button});
    co_await Seconds(kPauseSeconds);
    co_await Explain({.textKey = "piggy.intro2", .focus = button, .wantsTapOnFocus = true});
    co_await Seconds(kPauseSeconds);
    OnClickPiggybankBtn();
    co_await Seconds(2 * kPauseSeconds);  // The panel has settled.
    const auto* panel = Find<PiggyBankPanelController>();
    // The panel may not be there, in which case the last hint is skipped.
    if (panel) co_await Explain({.textKey = "piggy.intro3", .focus = panel->GaugeRect()});
    UIController::SetCanBack(true);
    // Puts the icon back to the state that the bank calls for, after it was forced on above.
    SetupData();
}

Routine PiggyBankBtnController::Explain(TutorialOverlay::Hint hint) {
    const Ref<TutorialOverlay> overlay = TutorialOverlay::Show(GetNode().SceneRoot(), "PiggyTutorial", hint);
    // Game time stands still during the hint, so the loop waits by frames until the overlay is
    // gone.
    Time::SetScale(0);
    while (overlay) co_await NextFrame();
    Time::SetScale(1);
}

bool PiggyBankBtnController::CanShowFullPiggyPanel() {
    if (Prefs().GetInt(PiggyBank::kCelebratedKey) != 0 || !DataController::Instance().IsFullPB()) return false;
    // Asking uses up the answer: a caller that gets true must show the panel, or this celebration
    // is lost. Deposit clears the mark when a bank next fills.
    Prefs().SetInt(PiggyBank::kCelebratedKey, 1);
    return true;
}

void PiggyBankBtnController::ShowFullPiggyPanel() {
    // Once the pig reaches the button, the callback opens the bank's panel.
    OpenPanel<FullPiggyBankPanelController>("FullPiggyPanel", piggyBankBtn.node->WorldPosition(), OnClickPiggybankBtn);
}

void PiggyBankBtnController::OnClickPiggybankBtn() {
    OpenBankPanel(false);
}

void PiggyBankBtnController::OnForceClickPiggyBankBtn() {
    OpenBankPanel(true);
}

}  // namespace game
