#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 2.8f;
constexpr float kSpringRate = 16;
constexpr float kNudgeRate = 16;
constexpr float kVelocityTracking = 20;

constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
/// The content can be pulled past an end by at most this share of the view.
constexpr float kMostStretch = 0.3f;
constexpr float kResistance = 0.55f;

float Share(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

float ScrollAxis::Overshoot(float at) const {
    return at - std::clamp(at, 0.0f, range);
}

void ScrollAxis::BeginDrag() {
    Stop();
    dragging = true;
    lastOffset = offset;
    // Content caught past an end stays where it is: find the pull that would have brought it there.
    const float stretch = Overshoot(offset);
    const float slack = std::max(1 - std::abs(stretch) / (kMostStretch * viewLength), 0.01f);
    dragStart = offset - stretch + stretch / (kResistance * slack);
}

void ScrollAxis::Drag(float distance) {
    const float wanted = dragStart + distance;
    const float pull = Overshoot(wanted) * kResistance;
    offset = wanted - Overshoot(wanted) + pull / (1 + std::abs(pull) / (kMostStretch * viewLength));
}

void ScrollAxis::Nudge(float distance) {
    velocity = 0;
    nudge = std::clamp(offset + nudge + distance, 0.0f, range) - offset;
}

void ScrollAxis::Stop() {
    velocity = 0;
    nudge = 0;
}

void ScrollAxis::Step(float seconds) {
    if (seconds <= 0) return;
    if (dragging) {
        velocity = std::lerp(velocity, (offset - lastOffset) / seconds, Share(kVelocityTracking, seconds));
        lastOffset = offset;
    } else if (nudge != 0) {
        const float step = std::abs(nudge) < kRestDistance ? nudge : nudge * Share(kNudgeRate, seconds);
        offset += step;
        nudge -= step;
    } else if (Overshoot(offset) != 0) {
        Spring(seconds);
    } else {
        offset += velocity * seconds;
        velocity -= velocity * Share(kFriction, seconds);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
    }
}

/// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void ScrollAxis::Spring(float seconds) {
    const float stretch = Overshoot(offset);
    const float end = std::clamp(offset, 0.0f, range);
    const float push = (velocity + kSpringRate * stretch) * seconds;
    const float decay = 1 - Share(kSpringRate, seconds);
    offset = end + (stretch + push) * decay;
    velocity = (velocity - kSpringRate * push) * decay;
    if (std::abs(offset - end) < kRestDistance && std::abs(velocity) < kRestSpeed) {
        offset = end;
        velocity = 0;
    }
}

}  // namespace engine
