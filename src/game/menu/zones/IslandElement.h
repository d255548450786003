#pragma once

#include "game/Prelude.h"

namespace game {

/// One island of the zone chooser, with its name and, while it is locked, the keys that it takes.
class IslandElement final : public Component {
public:
    /// Draws a zone's island about the node's origin, with its restaurants on it. It is grey while it is locked.
    static void Draw(Node& node, int zone);
    static IslandElement& AddTo(Node& parent, int index, Action onClick);

    /// `offset` is how many places it lies to the right of the centre.
    void UpdatePosition(float offset);

    /// In canvas pixels, between neighbours.
    static constexpr float kSpacing = 700;
};

}  // namespace game
