/*
 * Places a row of sprites purely from the time it is given. Nothing is kept between calls, so the
 * caller's clock alone sets the motion, and a hidden group picks up wherever that clock has come
 * to.
 */
#include "game/kitchen/machines/Wisps.h"

#include "game/kitchen/Station.h"

namespace game {

Wisps::Wisps(Node& parent, Vec3 position, const Style& style)
    : style(style), root(parent.AddChild("Wisps", false).SetPosition(position)) {
    for (int i = 0; i < style.count; ++i) AddPicture(*root, "Wisp", GetSprite(style.sprite));
}

void Wisps::Pose(bool shown, float time) const {
    // Steps of the golden ratio keep neighbours out of time with each other.
    constexpr float kPhaseStep = 0.618f;
    root->SetActive(shown);
    if (!shown) return;
    float index = 0;
    for (const auto& wisp : root->Children()) {
        // The age runs from 0 to 1 and starts over. With 1.5 seconds a round, at time 3 the first
        // wisp is at 0, the second at 0.618 and the third at 0.236.
        const float age = std::fmod(time / style.seconds + index * kPhaseStep, 1.f);
        // Centres the row on the root: three wisps over a width of 0.9 stand at -0.3, 0 and 0.3.
        const float x = style.width * ((index++ + 0.5f) / static_cast<float>(style.count) - 0.5f);
        const float wave = std::sin(2 * kPi * age);
        if (style.rise == 0) {
            // Grows narrower as it grows taller: the height swings between 0.7 and 1.1, the width
            // between 0.98 and 0.82.
            wisp->SetPosition(Vec2{x, 0}).SetScale(Vec2{0.9f - 0.08f * wave, 0.9f + 0.2f * wave});
        } else {
            wisp->SetPosition(Vec2{x + 0.05f * wave, style.rise * age}).SetScale(0.6f + 0.6f * age);
            // Fades to nothing at both ends of the rise, which hides the jump from the top back to
            // the bottom.
            wisp->SetAlpha(style.alpha * std::sin(kPi * age));
        }
    }
}

}  // namespace game
