#pragma once

#include "game/Prelude.h"

namespace game {

/// The airplane over the right end of the map. While that end is in view it hovers, flies a lap, and loops the loop,
/// in turn.
class AirPlaneAnimationController final : public Component {
public:
    /// With the map's normalised position.
    void OnScrollValueChange(float value);
    /// Holds the flight where it is, and lets it go on.
    void Pause() { timeScale = 0; }
    void Resume() { timeScale = originTimeScale; }

private:
    enum Phase { kIdle, kOn, kOff, kPhaseCount };
    static constexpr float originTimeScale = 1;

    void OnCreated() override;
    void Update() override;
    void PlayAnimation(Phase phase);
    /// `t` runs from 0 to 1 over the phase.
    void Pose(float t);

    Ref<Node> plane;
    Phase currentAnim = kIdle;
    bool isVisible = false;
    double timeStamp = 0;
    float timeScale = originTimeScale;
    /// The share of the phase that has been flown.
    float flown = 0;
};

}  // namespace game
