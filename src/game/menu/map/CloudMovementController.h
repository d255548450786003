#pragma once

#include "game/Prelude.h"

namespace game {

/// Lets a cloud, a boat or a bird drift to the left, and come round again from the right.
class CloudMovementController final : public Component {
public:
    /// In world units a second.
    explicit CloudMovementController(float speed) : speed(speed) {}

private:
    static constexpr float kEdge = 15 * kPixelsPerUnit;

    void Update() override {
        const Vec2 place = GetNode().Position();
        const float x = place.x > -kEdge ? place.x - speed * kPixelsPerUnit * Time::Delta() : kEdge;
        GetNode().SetPosition(Vec2{x, place.y});
    }

    float speed;
};

}  // namespace game
