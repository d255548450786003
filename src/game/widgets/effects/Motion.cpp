/*
 * Moves nodes in two ways. `Motion` runs without end and changes the node only by the difference
 * from what it applied before, so it can share the node with other movers. The single movements
 * are real-time tweens that set scale or rotation outright.
 */
#include "game/widgets/effects/Motion.h"

namespace game::ui {
namespace {

constexpr const char* kScaleTween = "scale";

}  // namespace

// Neighbours that bob or sway in step look mechanical.
void Motion::OnCreated() {
    // Pulses keep phase 0 and so start from the resting size.
    if (kind != Kind::Pulse) phase = Random::Cosmetic().Value();
}

void Motion::Update() {
    phase = std::fmod(phase + Time::RealDelta() / period, 1.f);
    // A spin's amount drops from a full `reach` to 0 when the phase wraps, which goes unseen
    // because `reach` is a whole turn.
    Displace(reach * (kind == Kind::Spin ? phase : std::sin(phase * 2 * kPi)));
}

void Motion::Displace(float amount) {
    Node& node = GetNode();
    const float before = std::exchange(applied, amount);
    const Vec2 lift{0, amount - before};
    switch (kind) {
        // `lift` is in canvas measure, so a node off the canvas needs it converted.
        case Kind::Bob: node.SetPosition(node.Position() + (node.IsOnCanvas() ? lift : CanvasToWorld(lift))); break;
        // Divides the former factor out: going from 0.03 to 0.06 multiplies the scale by 1.06 /
        // 1.03. A share below 1 keeps the divisor above 0.
        case Kind::Pulse: node.SetScale(node.Scale() * ((1 + amount) / (1 + before))); break;
        case Kind::Sway:
        case Kind::Spin: node.SetRotation(node.Rotation() + amount - before); break;
    }
}

Motion& Bob(Node& node, float pixels, float period) {
    return node.Add<Motion>(Motion::Kind::Bob, pixels, period);
}

Motion& Pulse(Node& node, float share, float period) {
    return node.Add<Motion>(Motion::Kind::Pulse, share, period);
}

Motion& Sway(Node& node, float degrees, float period) {
    return node.Add<Motion>(Motion::Kind::Sway, degrees, period);
}

Motion& Spin(Node& node, float period) {
    return node.Add<Motion>(Motion::Kind::Spin, -360.f, period);
}

Tween& PopIn(Node& node, float delay) {
    // Hides the node at once, so that it does not show during the delay.
    node.SetScale(0);
    return Animate(node, kScaleTween).RealTime().Wait(delay).ScaleTo(node, 1, 0.3f, Ease::BackOut);
}

void PopInChildren(Node& parent, float delay, float interval) {
    for (const auto& child : parent.Children()) {
        // A hidden child takes no turn, so it leaves no gap in the rhythm.
        if (!child->IsActive()) continue;
        PopIn(*child, delay);
        delay += interval;
    }
}

Tween& Punch(Node& node, float scale) {
    return Animate(node, kScaleTween).RealTime().ScaleTo(node, scale, 0.08f).ScaleTo(node, 1, 0.2f, Ease::BackOut);
}

Tween& Wiggle(Node& node, float degrees) {
    constexpr float kSwings = 3;
    return Animate(node, "wiggle").RealTime().Run(0.45f, Ease::Linear, [&node, degrees](float t) {
        // The swing dies away as `t` nears 1, and three whole swings end at a sine of 0, so the
        // node comes to rest upright.
        node.SetRotation(degrees * (1 - t) * std::sin(t * kSwings * 2 * kPi));
    });
}

}  // namespace game::ui
