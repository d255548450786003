#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "game/Prelude.h"

namespace game {

/// The chef who presents results and hints, in a Christmas hat while that is in season.
class Mascot : public Component {
public:
    /// Where a panel's frame goes when the chef stands beside it.
    static constexpr Vec2 kFramePlace{250, -10};

    static Mascot& AddTo(Node& parent, Vec2 feet);
    static Mascot& AddBesideFrame(Node& body) { return AddTo(body, {-560, -400}); }

    /// Plays `opening` once and then `idle` for good.
    void Perform(const std::string& opening, const std::string& idle);
    void Talk(bool facesLeft);

private:
    Ref<Rig> skeletonAnimation;
};

}  // namespace game
