#pragma once

#include "game/Prelude.h"

namespace game {

/// The airplane over the right end of the map. While that end is in view it hovers, flies a lap, and loops the loop,
/// in turn.
class AirPlaneAnimationController final : public Component {
public:
    /// With the map's normalised position.
    void OnScrollValueChange(float value);

private:
    enum Phase { kIdle, kOn, kOff, kPhaseCount };

    void OnCreated() override;
    void Update() override;
    void PlayAnimation(Phase phase);

    Ref<Node> plane;
    Phase currentAnim = kIdle;
    bool isVisible = false;
    double timeStamp = 0;
};

}  // namespace game
