#pragma once

#include <string>

namespace platform {

/// Something the player did. Positions are in display pixels from the top left corner.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Backspace, Enter, Text };

    Kind kind;
    /// 0 for the mouse; fingers count from 1.
    int pointer = 0;
    float x = 0;
    float y = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    std::string text;
};

}  // namespace platform
