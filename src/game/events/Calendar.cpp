#include "game/events/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "game/data/DataController.h"
#include "game/frame/ToolHelper.h"

namespace game {

platform::Instant LocalNow() {
    return DataController::ConvertFromUnixTime(DataController::LocalStamp());
}

int DayOfYear(platform::Instant time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    return static_cast<int>((day - sys_days(year_month_day(day).year() / 1 / 1)).count()) + 1;
}

bool IsNowBetween(std::string_view dayStart, std::string_view dayEnd) {
    const platform::Instant now = LocalNow();
    return ToolHelper::ToDateTime(dayStart) <= now && now < ToolHelper::ToDateTime(dayEnd);
}

TimeLeft::TimeLeft(double total) {
    const int whole = static_cast<int>(std::clamp<double>(total, 0, INT_MAX));
    days = whole / kSecondsPerDay;
    hours = whole / 3600 % 24;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
}

std::string TimeLeft::Brief(std::string_view gap) const {
    if (days > 0) return fmt::format(" {:02}d{}{:02}h", days, gap, hours);
    if (hours > 0) return fmt::format(" {:02}h{}{:02}m", hours, gap, minutes);
    return fmt::format(" {:02}m{}{:02}s", minutes, gap, seconds);
}

std::string TimeLeft::Full() const {
    if (days > 0) return fmt::format("{}{:02}m", Brief(""), minutes);
    return hours > 0 ? fmt::format("{}{:02}s", Brief(""), seconds) : Brief("");
}

}  // namespace game
