#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

/// A few sprites that rise and fade in turn, or flicker in place: the steam, smoke, bubbles and flames of a machine.
class Wisps {
public:
    struct Style {
        const char* sprite;
        int count;
        float width;    ///< Over which they are spread.
        float rise;     ///< Zero makes them flicker.
        float seconds;  ///< Of one rise or flicker.
        float alpha;
    };

    /// They start hidden.
    Wisps(Node& parent, Vec3 position, const Style& style);

    /// Shows them as they are at `time`, or hides them.
    void Pose(bool shown, float time) const;

private:
    Style style;
    Ref<Node> root;
};

}  // namespace game
