/*
 * Plays the celebration as one timed routine: the pig lands, a bar fills, a ribbon replaces the
 * bar, and the pig shrinks towards the button. The waits add up to 4.95 seconds, after which the
 * panel closes itself.
 */
#include "game/shop/piggy/FullPiggyBankPanelController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/frame/AudioController.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/widgets/Widgets.h"

namespace game {

Routine FullPiggyBankPanelController::Play() {
    constexpr float kFillSeconds = 2;
    // The bar looks full well before its slow end.
    constexpr float kBarShownSeconds = 1.6f;
    constexpr float kFlightSeconds = 0.75f;
    FirebaseTrackings::LogEvent("show_piggy");
    Node& rays = ui::AddRays(Body(), 1100);
    Rig& pig = PiggyBank::AddPig(Body(), {0, -200}, 1.3f).Play("jumpin_x");
    Node& figure = pig.GetNode();
    AudioController::PlaySfx("sfx/piggy");
    co_await Seconds(1.3f);

    pig.Play("suckindiamond_x", {.then = "idle"});
    co_await Seconds(0.3f);
    ui::ProgressBar& bar = ui::AddProgressBar(Body(), {.size = {560, 64}, .hue = ui::Hue::Red, .icon = "icons/ruby"});
    ui::PopIn(bar.GetNode().SetPosition(Vec2{0, -290}));
    // After 1.6 of the 2 seconds the easing has reached 1 - 0.2^5, more than 99.9 percent, so the
    // bar can go then without looking unfinished.
    Animate(bar.GetNode()).Value(0.f, 1, kFillSeconds, Ease::QuintOut, [&bar](float share) { bar.SetValue(share); });
    co_await Seconds(kBarShownSeconds);

    bar.GetNode().Destroy();
    Node& ribbon = ui::AddRibbon(Body(), Loc("common.full"), 620, ui::Hue::Gold).node.SetPosition(Vec2{0, -310});
    ui::PopIn(ribbon);
    ui::ThrowConfetti();
    AudioController::PlaySfx("sfx/reward");
    pig.Play("jumpin_loop", {.then = "idle"});
    co_await Seconds(1);

    Tween& flight = Animate(this).MoveToWorld(figure, piggyIcon + Vec3{0, 0.5f, 0}, kFlightSeconds, Ease::QuintOut);
    flight.With().ScaleTo(figure, 0.6f, kFlightSeconds, Ease::QuintOut);
    flight.With().FadeTo(rays, 0, 0.2f).With().FadeTo(ribbon, 0, 0.2f);
    // This wait matches the length of the flight, so the callback does not run before the pig
    // arrives.
    co_await Seconds(kFlightSeconds);
    Close(callback);
}

}  // namespace game
