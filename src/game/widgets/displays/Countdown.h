#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// `kBare` is a number with no unit after it.
enum class TimeUnit { kDays, kHours, kMinutes, kSeconds, kBare };

/// So many of a unit.
struct UnitAmount {
    TimeUnit unit;
    long amount;
};

/// How many parts of a time the current language shows: two where its unit words are wide, else all.
size_t TimePartsShown();

/// The amounts with the current language's unit words, joined by `gap`: "2h 0m 59s", "2ч 0мин 59с". `padded` writes
/// each number with two digits at least, as "05h 07m". Where the language sets its words apart from the number
/// ("5 giờ"), each gap ends in a blank, so that "05h07m" reads "05 giờ 07 phút" there; where words are not set apart,
/// a gap of blanks is left out: "2時間0分". Only the leading parts that the language shows are written (see
/// `TimePartsShown`). Less than nothing is nothing.
std::string FormatUnits(std::initializer_list<UnitAmount> parts, std::string_view gap = " ", bool padded = false);

/// "2d 5h" from a day up, "05:07:00" from an hour up, else "07:00". Less than nothing reads as "00:00".
std::string FormatDuration(double seconds);
/// The same in unit words, as every timer that writes them reads: "2d 5h" from a day up, as above, "5h 7min 0s" from
/// an hour up, else "7min 0s". `secondsUnit` may leave the seconds bare: "5h 7min 0".
std::string FormatTimeLeft(double seconds, TimeUnit secondsUnit = TimeUnit::kSeconds);

/// A chip with a clock on it, whose text the caller sets.
Labelled AddTimeChip(Node& parent, const Words& words = {}, float width = 260);
/// The same chip, showing what `secondsLeft` answers from frame to frame.
Labelled AddCountdown(Node& parent, std::function<double()> secondsLeft, float width = 260);

}  // namespace game::ui
