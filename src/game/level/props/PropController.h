#pragma once

#include <optional>

#include "game/Prelude.h"

namespace game {

/// A coin, heart or dish on its way from a customer to the objective icon. It is only a picture: what it stands for
/// was counted when the customer was served.
class PropController : public Component {
public:
    static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

    /// Flies to `target` and calls `action` there. Without a target it only hops where it is.
    void Init(Vec2 position, std::optional<Vec2> target, Action action);
    /// Idle props are hidden, and can be launched again.
    bool IsIdle() const { return !GetNode().IsActive(); }

private:
    void Dispose() const { GetNode().SetActive(false); }
    Routine IMove(Vec2 target, Action action);
    Routine Hop();
};

}  // namespace game
