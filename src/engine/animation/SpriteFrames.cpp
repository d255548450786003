/*
 * Collects numbered sprites once, then steps a fractional position through them by the chosen
 * clock.
 */
#include "engine/animation/SpriteFrames.h"

#include <fmt/format.h>

namespace engine {

SpriteFrames::SpriteFrames(std::string_view prefix, float framesPerSecond, bool loop, Clock clock)
    : framesPerSecond(framesPerSecond), loop(loop), clock(clock) {
    const auto nextName = [&] { return fmt::format("{}{}", prefix, frames.size() + 1); };
    // The first is fetched unchecked, so the list is never empty and its absence is reported.
    do {
        frames.push_back(engine::GetSprite(nextName()));
    } while (HasSprite(nextName()));
}

void SpriteFrames::OnEnabled() {
    position = 0;
    SetSprite(frames.front());
}

void SpriteFrames::Update() {
    const auto count = static_cast<float>(frames.size());
    position += Time::Delta(clock) * framesPerSecond;
    // With 4 frames, 4.5 wraps to 0.5 when looping and otherwise stops at 3.
    position = loop ? std::fmod(position, count) : std::min(position, count - 1);
    SetSprite(frames.at(static_cast<size_t>(position)));
}

}  // namespace engine
