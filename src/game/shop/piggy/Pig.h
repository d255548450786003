#pragma once

#include "game/Prelude.h"

namespace game {

/// The piggy bank as a figure, at its present level, standing on its node's origin. Its moves run on game time.
class Pig final : public Component {
public:
    static Pig& AddTo(Node& parent);

    /// Drops in from above and bounces.
    void JumpIn();
    void Hop();
    /// Rubies rain into its slot for this long.
    void Swallow(float seconds);
    /// Three blows of a hammer leave shards and a pile of this many rubies.
    Routine Smash(int rubies);

private:
    void Squash(float depth);
    void Shatter(int rubies);

    Ref<Node> figure;
};

}  // namespace game
