/*
 * Moves one reusable picture. Init() resets and shows the node, then starts a curved flight if
 * there is a target or a hop if there is none. Both routines end by hiding the node, which is what
 * marks the prop as idle.
 */
#include "game/level/props/PropController.h"

namespace game {
namespace {

constexpr float kRestSeconds = 1;
constexpr float kLaunchSeconds = 0.1f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kLandedSeconds = 0.03f;
constexpr float kArrivalDistance = 0.18f;
constexpr float kWidestSwing = 6;

}  // namespace

Vec2 PropController::CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // For t = 0.5 and x values 0, 2 and 8, the inner steps give 1 and 5, and the outer one gives
    // 3.
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

void PropController::Init(Vec2 position, std::optional<Vec2> target, Action action) {
    // Hop() leaves a prop faded to alpha 0, so a reused one needs its look reset here.
    Node& node = GetNode().SetPosition(position).SetAlpha(1).SetScale(0.4f).SetActive(true);
    Animate(this).ScaleTo(node, 1.2f, kLaunchSeconds, Ease::BackOut);
    StartRoutine(target ? IMove(*target, std::move(action)) : Hop());
}

Routine PropController::IMove(Vec2 target, Action action) {
    Node& node = GetNode();
    const Vec2 start = node.Position();
    // The curve bends to the left by a random 0 to 6 units. From (4, 3) to (0, 6) the middle point
    // has x between -4 and 2, and y = 9 / 3 = 3.
    const Vec2 midlePos{(start.x + target.x) / 2 - Random::Cosmetic().Range(0.f, kWidestSwing),
                        (start.y + target.y) / 3};
    co_await Seconds(kLaunchSeconds);
    // Capping t at 1 puts the prop on the target itself, so the distance test is sure to end the
    // loop once t gets there.
    for (float t = 0; (node.Position() - target).Length() > kArrivalDistance; t += Time::Delta() / kFlightSeconds) {
        node.SetPosition(CalculateQuadraticBezierPoint(std::min(t, 1.f), start, midlePos, target));
        co_await NextFrame();
    }
    if (action) action();
    co_await RealSeconds(kLandedSeconds);
    Dispose();
}

Routine PropController::Hop() {
    Node& node = GetNode();
    const Vec2 start = node.Position();
    Animate(this)
        .MoveTo(node, start + Vec2{0, 0.4f}, 0.15f)
        .MoveTo(node, start - Vec2{0, 0.75f}, 0.55f, Ease::BounceOut)
        .FadeTo(node, 0, 0.25f);
    // The hop's steps last 0.15 + 0.55 + 0.25 = 0.95 seconds, so the rest must stay longer than
    // that or the fade is cut off.
    co_await Seconds(kRestSeconds);
    Dispose();
}

}  // namespace game
