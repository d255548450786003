/*
 * Turns table text into dates and seconds into clock text without throwing on malformed dates, and
 * starts clips on a rig.
 */
#include "game/frame/ToolHelper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/Rig.h"
#include "game/config/RecordTools.h"

namespace game {

platform::Instant ToolHelper::ToDateTime(std::string_view datetime, char dateSpliter) {
    // "2027/3/9 12:00" is cut at the blank, then into 2027, 3 and 9. Trimming comes first, as a
    // leading blank would leave an empty first piece.
    const auto pieces = SplitText(SplitText(TrimBlanks(datetime), ' ').front(), dateSpliter);
    if (pieces.size() < 3) return kMinDate;
    const int year = ParseInt(pieces[0]).value_or(0);
    const int month = ParseInt(pieces[1]).value_or(0);
    const int day = ParseInt(pieces[2]).value_or(0);
    // The calendar types would wrap larger numbers round into valid ones.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return kMinDate;
    const auto date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks: 2027/2/30 passes the ranges above but yields kMinDate.
    return date.ok() ? std::chrono::sys_days(date) : kMinDate;
}

std::string ToolHelper::GetTextTime(double sec) {
    // Rounds to milliseconds, then drops the fraction: 59.9 gives 00:00:59, and 90000 seconds, or
    // 25 hours, gives 01:00:00. Negative input counts as zero.
    const std::chrono::milliseconds duration(std::llround(std::max(sec, 0.0) * 1000));
    const std::chrono::hh_mm_ss time(duration % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void ToolHelper::SetAnim(engine::Rig& view, std::string_view name, bool loop, bool cleartrack) {
    if (cleartrack) view.ClearTracks();
    view.Play(name, {.loop = loop});
}

}  // namespace game
