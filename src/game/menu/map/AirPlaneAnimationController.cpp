/*
 * Flies the plane through its phases in turn, easing each flight in and out with a cosine.
 * Scrolling restarts the phase clock while the map's right end is in view, so the next phase
 * starts only after a full phase length without scrolling. Until then the plane rests where its
 * path ends, which is also where it began, so the change causes no jump.
 */
#include "game/menu/map/AirPlaneAnimationController.h"

#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr float kInViewFrom = 0.6f;
/// By phase.
constexpr float kPhaseSeconds[] = {5, 12, 7};
constexpr float kLapWidth = 1300;
constexpr float kLoopRadius = 55;

}  // namespace

void AirPlaneAnimationController::OnCreated() {
    plane = ui::AddPicture(GetNode(), "menu/props/plane").GetNode();
    ui::Bob(GetNode().SetScale(0.8f), 10, 2.4f);
}

void AirPlaneAnimationController::OnScrollValueChange(float value) {
    isVisible = value > kInViewFrom;
    if (isVisible) timeStamp = Time::Now();
}

void AirPlaneAnimationController::Update() {
    flown = std::min(flown + Time::Delta() * timeScale / kPhaseSeconds[currentAnim], 1.f);
    Pose((1 - std::cos(kPi * flown)) / 2);
    if (isVisible && Time::Now() - timeStamp > kPhaseSeconds[currentAnim]) {
        PlayAnimation(static_cast<Phase>((currentAnim + 1) % kPhaseCount));
    }
}

void AirPlaneAnimationController::PlayAnimation(Phase phase) {
    currentAnim = phase;
    timeStamp = Time::Now();
    flown = 0;
}

void AirPlaneAnimationController::Pose(float t) {
    const float angle = 2 * kPi * t;
    if (currentAnim == kOn) {
        // Mirrored on the way out to the left, unmirrored on the way back: a quarter through the
        // lap -6 clamps to -1, three quarters through 6 clamps to 1. The steep slope makes the
        // turns quick.
        const float facing = t == 0 || t == 1 ? 1 : std::clamp(-6 * std::sin(angle) + std::cos(angle), -1.f, 1.f);
        plane->SetPosition(Vec2{kLapWidth * (std::cos(angle) - 1) / 2, 30 * std::sin(angle)});
        plane->SetScale(Vec2{facing, 1});
    } else if (currentAnim == kOff) {
        plane->SetPosition(Vec2{std::sin(angle), 1 - std::cos(angle)} * kLoopRadius).SetRotation(360 * t);
    }
}

}  // namespace game
