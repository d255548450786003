#pragma once

#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace game {

// The dates that events go by, and their count-downs. A day is written "2027/3/9".

constexpr int kSecondsPerDay = 86400;

platform::Instant LocalNow();
/// From 1 to 366.
int DayOfYear(platform::Instant time);
/// Whether the local date is from `dayStart` up to, but not on, `dayEnd`.
bool IsNowBetween(std::string_view dayStart, std::string_view dayEnd);

/// A time left, split into its units. Less than nothing is nothing.
struct TimeLeft {
    explicit TimeLeft(double total);

    /// The two largest units, in the current language: " 19d 23h", " 05h 07m" or " 07m 00s". From a day up, as
    /// every timer reads.
    std::string Brief(std::string_view gap = " ") const;
    /// Up to three: " 19d 23h" from a day up, as above, then " 05h07m00s" or " 07m00s".
    std::string Full() const;

    int days;
    int hours;
    int minutes;
    int seconds;

private:
    /// " 19d 23h", as every time of a day or more reads.
    std::string Days() const;
};

}  // namespace game
