#pragma once

#include "game/Prelude.h"

namespace game::ui {

/// An endless idle movement. It is added to whatever else moves the node, so it can be used in a row or column, and
/// disabling it puts the node back.
class Motion : public Component {
public:
    enum class Kind { Bob, Pulse, Sway, Spin };

    Motion(Kind kind, float reach, float period) : kind(kind), reach(reach), period(period) {}

private:
    void OnCreated() override;
    void OnDisabled() override { Displace(0); }
    void Update() override;
    void Displace(float amount);

    Kind kind;
    float reach;
    float period;
    /// The share of a period gone by.
    float phase = 0;
    float applied = 0;
};

Motion& Bob(Node& node, float pixels = 8, float period = 2);
Motion& Pulse(Node& node, float share = 0.06f, float period = 1.1f);
Motion& Sway(Node& node, float degrees = 5, float period = 2.4f);
/// Clockwise.
Motion& Spin(Node& node, float period = 14);

// Single movements, for a node whose scale is 1 and rotation 0 at rest.

/// Grows from nothing, with an overshoot.
Tween& PopIn(Node& node, float delay = 0);
/// Pops the active children in, one after another.
void PopInChildren(Node& parent, float delay = 0.1f, float interval = 0.07f);
/// Swells for a moment.
Tween& Punch(Node& node, float scale = 1.25f);
/// Shakes its head.
Tween& Wiggle(Node& node, float degrees = 9);

}  // namespace game::ui
