/*
 * Answers date questions for events on the player's local clock and splits a remaining time into
 * units for count-downs.
 */
#include "game/events/Calendar.h"

#include <algorithm>
#include <climits>

#include "game/data/DataController.h"
#include "game/frame/ToolHelper.h"
#include "game/widgets/displays/Countdown.h"

namespace game {

platform::Instant LocalNow() {
    return DataController::ConvertFromUnixTime(DataController::LocalStamp());
}

int DayOfYear(platform::Instant time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    // Counted from 1 January, which gives 0, hence the one added: 1 February is 31 + 1 = 32.
    return static_cast<int>((day - sys_days(year_month_day(day).year() / 1 / 1)).count()) + 1;
}

bool IsNowBetween(std::string_view dayStart, std::string_view dayEnd) {
    const platform::Instant now = LocalNow();
    return ToolHelper::ToDateTime(dayStart) <= now && now < ToolHelper::ToDateTime(dayEnd);
}

TimeLeft::TimeLeft(double total) {
    // Clamping comes before the cast, since a total beyond the range of int could not be
    // converted. 100000 seconds split into 1 day, 3 hours, 46 minutes and 40 seconds.
    const int whole = static_cast<int>(std::clamp<double>(total, 0, INT_MAX));
    days = whole / kSecondsPerDay;
    hours = whole / 3600 % 24;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
}

std::string TimeLeft::Days() const {
    constexpr int kSecondsPerHour = 3600;
    return " " + ui::FormatTimeLeft(days * kSecondsPerDay + hours * kSecondsPerHour);
}

std::string TimeLeft::Brief(std::string_view gap) const {
    using enum ui::TimeUnit;
    if (days > 0) return Days();
    if (hours > 0) return " " + ui::FormatUnits({{kHours, hours}, {kMinutes, minutes}}, gap, true);
    return " " + ui::FormatUnits({{kMinutes, minutes}, {kSeconds, seconds}}, gap, true);
}

std::string TimeLeft::Full() const {
    using enum ui::TimeUnit;
    if (days > 0) return Days();
    if (hours > 0) return " " + ui::FormatUnits({{kHours, hours}, {kMinutes, minutes}, {kSeconds, seconds}}, "", true);
    // Under an hour Brief drops to minutes and seconds, and the empty gap keeps them closed up.
    return Brief("");
}

}  // namespace game
