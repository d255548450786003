#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

/// How a reward's icon travels to the HUD: it scatters from its source, then homes in on its target.
struct FlyingProp {
    std::string sprite;
    /// In world units.
    float scatter = 1;
    float scatterSeconds = 0.75f;
    float homeSeconds = 0.45f;

    /// `from` is in the world. `onArrival` may be empty, and is not called once the scene has gone.
    void Launch(Vec3 from, const Node& target, Action onArrival = {}) const;
    /// Launches several at once, each a little slower than the one before.
    void LaunchSpread(int count, Vec3 from, const Node& target) const;
};

}  // namespace game
