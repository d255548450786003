#pragma once

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Image.h"

namespace engine {

/// An image that runs through numbered sprites, PREFIX1, PREFIX2 and on for as long as there is one. It starts over
/// at every showing; when it does not loop it stays on the last.
class SpriteFrames : public Image {
public:
    SpriteFrames(std::string_view prefix, float framesPerSecond, bool loop = true, Clock clock = Clock::Game);

private:
    void OnEnabled() override;
    void Update() override;

    std::vector<const Sprite*> frames;
    float framesPerSecond;
    bool loop;
    Clock clock;
    float position = 0;
};

}  // namespace engine
