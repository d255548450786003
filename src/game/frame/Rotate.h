#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns its node clockwise, on game time.
class Rotate final : public Component {
    static constexpr float kDegreesPerSecond = 100;

    void Update() override { GetNode().SetRotation(GetNode().Rotation() - kDegreesPerSecond * Time::Delta()); }
};

}  // namespace game
