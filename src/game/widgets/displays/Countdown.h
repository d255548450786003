#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// "2d 5h" from a day up, "05:07:00" from an hour up, else "07:00". Less than nothing reads as "00:00".
std::string FormatDuration(double seconds);

/// A chip with a clock on it, whose text the caller sets.
Labelled AddTimeChip(Node& parent, const Words& words = {}, float width = 260);
/// The same chip, showing what `secondsLeft` answers from frame to frame.
Labelled AddCountdown(Node& parent, std::function<double()> secondsLeft, float width = 260);

}  // namespace game::ui
