/*
 * Runs the piggy bank's panel once it is open: the ticking clock, the info layer, the purchase and
 * the payout scene. The countdown starts with the panel and ticks until the time is up or a
 * purchase stops it. A committed purchase hands control to ClaimReward, which credits the rubies,
 * breaks the bank and closes the panel itself. Leaving without a purchase goes through OnHide,
 * which also settles what becomes of the pop-up chain.
 */
#include "game/shop/piggy/PiggyBankPanelController.h"

#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/OfferTime.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/shop/piggy/PiggyBankBtnController.h"

namespace game {
namespace {

void BTN_LogAdjust() {
    ORVController::AdjustLog_Level(Milestone::PiggyBank);
}

}  // namespace

Rect PiggyBankPanelController::GaugeRect() const {
    return gauge->WorldRect().Union(clock->WorldRect());
}

Routine PiggyBankPanelController::CountDown() {
    const DataController& data = DataController::Instance();
    // The test comes last, so the label is filled even when no time is left.
    do {
        PiggyBank::CountDown();
        timeLeftText->SetText(ClockText(data.PbTimeDuration()));
        co_await Seconds(1);
    } while (data.PbTimeDuration() > 0);
}

void PiggyBankPanelController::OnHide() {
    if (inforLayer->GetNode().IsActive()) return OnHideInforLayer();
    const bool chainWaits = Prefs().GetInt(PiggyBank::kChainWaitsKey) == 1;
    // A waiting chain or a forced panel closes with an empty action. If Close returns false, the
    // key keeps its 1 for the next attempt.
    if (!Close(chainWaits || forceOpen ? Action() : MainMenuController::ContinueChainAfterWin) || !chainWaits) return;
    Prefs().SetInt(PiggyBank::kChainWaitsKey, 0);
    if (MainMenuController::instance) MainMenuController::instance->DisplayMenuPanel();
}

void PiggyBankPanelController::OnClickBuy() {
    if (!PiggyBank::CanBreak() || !Commit()) return;
    BTN_LogAdjust();
    // Must precede StartRoutine, or it would stop the payout along with the countdown.
    StopAllRoutines();
    StartRoutine(ClaimReward());
}

Routine PiggyBankPanelController::ClaimReward() {
    constexpr float kJumpSeconds = 1.5f;
    // The clip "break" has two blows of the mallet.
    constexpr float kBlowSeconds[] = {0.5f, 0.75f};
    constexpr float kAdmireSeconds = 1.75f;
    // Read once, so the amount shown equals the amount credited 1.5 + 0.5 + 0.75 + 1.75 = 4.5
    // seconds in.
    const int total = DataController::Instance().PbRuby();
    // The pig leaves the frame and takes the stage alone.
    Node& pig = pigAnimator->GetNode();
    pig.SetParent(Body(), true);
    Animate(this).FadeTo(frame, 0, 0.25f).With().MoveTo(pig, {0, -220}, 0.5f).With().ScaleTo(pig, 1.4f, 0.5f);
    ui::PopIn(ui::AddRays(Body(), 1100));
    pigAnimator->Play("jumpin");
    AudioController::PlaySfx("sfx/piggy");
    co_await Seconds(kJumpSeconds);
    pigAnimator->Play("break");
    for (const float seconds : kBlowSeconds) {
        co_await Seconds(seconds);
        AudioController::PlaySfx("sfx/chop");
    }
    AudioController::PlaySfx("sfx/box_open");
    ui::ThrowConfetti();
    ui::PopIn(ui::AddAmount(Body(), "icons/ruby", total, 130).node.SetPosition(Vec2{0, -330}));
    co_await Seconds(kAdmireSeconds);

    MainMenuController::IncreaseGem(Body().WorldPosition(), total);
    PiggyBank::Break();
    if (PiggyBankBtnController::instance) PiggyBankBtnController::instance->SetupData();
    Close();
}

void PiggyBankPanelController::OnClickInforBtn() {
    inforLayer->Appear();
}

void PiggyBankPanelController::OnHideInforLayer() {
    inforLayer->Disappear();
}

}  // namespace game
