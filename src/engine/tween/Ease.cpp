/*
 * Maps a share of time to a share of change through small curve functions, picked by the switch in
 * Eased. A curve has to reach 1 at 1, or Out would not start at 0 and the halves of InOut would
 * not meet.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Each curve is given as it starts; Out and InOut mirror it.
using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return Quad(t) * Cubic(t);
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Negative until t is about 0.63 (1.7 / 2.7), and lowest near 0.42.
float Back(float t) {
    constexpr float kTension = 1.7f;  // Overshoots by a tenth.
    return t * t * ((kTension + 1) * t - kTension);
}

// Through Out this swings past the goal: at 1/6 the cosine is -1 and the result about 1.40.
float Elastic(float t) {
    constexpr float kSwings = 3;
    return Quint(t) * std::cos((1 - t) * kSwings * 2 * kPi);
}

// Through Out this touches 1 at 1/7, 3/7, 5/7 and 1 and drops in between, to 0.49 at 2/7.
float Bounce(float t) {
    constexpr float kHops = 3.5f;
    return Quad(t) * std::abs(std::cos((1 - t) * kHops * kPi));
}

float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}
// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Keeps both ends exact, whatever the curves would round to.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::QuadIn: return Quad(t);
        case Ease::QuadOut: return Out(Quad, t);
        case Ease::QuadInOut: return InOut(Quad, t);
        case Ease::CubicIn: return Cubic(t);
        case Ease::CubicOut: return Out(Cubic, t);
        case Ease::CubicInOut: return InOut(Cubic, t);
        case Ease::QuintIn: return Quint(t);
        case Ease::QuintOut: return Out(Quint, t);
        case Ease::QuintInOut: return InOut(Quint, t);
        case Ease::SineIn: return Sine(t);
        case Ease::SineOut: return Out(Sine, t);
        case Ease::SineInOut: return InOut(Sine, t);
        case Ease::BackIn: return Back(t);
        case Ease::BackOut: return Out(Back, t);
        case Ease::BackInOut: return InOut(Back, t);
        case Ease::ElasticOut: return Out(Elastic, t);
        case Ease::BounceOut: return Out(Bounce, t);
    }
    return t;
}

}  // namespace engine
