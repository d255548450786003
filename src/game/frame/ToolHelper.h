#pragma once

#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace engine {
class Rig;
}

namespace game {

/// Dates in tuning tables, durations on screen, and a way to start a rig afresh.
class ToolHelper {
public:
    /// Stands for a text that is no date. It lies before every real one.
    static constexpr platform::Instant kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    /// The midnight that begins the day "2027/3/9", to be compared with the local clock. A time after it is ignored.
    static platform::Instant ToDateTime(std::string_view datetime, char dateSpliter = '/');

    /// "05:07:00". Whole days are dropped.
    static std::string GetTextTime(double sec);

    /// Plays a clip on the first track. `cleartrack` first stops all tracks, which brings back the setup pose.
    static void SetAnim(engine::Rig& view, std::string_view name, bool loop, bool cleartrack);
};

}  // namespace game
