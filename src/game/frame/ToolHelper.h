#pragma once

#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace game {

/// Dates in tuning tables, and durations on screen.
class ToolHelper {
public:
    /// Stands for a text that is no date. It lies before every real one.
    static constexpr platform::Instant kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    /// The midnight that begins the day "2027/3/9", to be compared with the local clock. A time after it is ignored.
    static platform::Instant ToDateTime(std::string_view datetime, char dateSpliter = '/');

    /// "05:07:00". Whole days are dropped.
    static std::string GetTextTime(double sec);
};

}  // namespace game
