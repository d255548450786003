/*
 * Converts instants to ticks and back, reads the machine's clock, and parses one text into a
 * simulated clock's time and zone.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace platform {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr Instant kFirstTick = sys_days(year(1) / 1 / 1);
constexpr Instant kLastTick = sys_days(year(10000) / 1 / 1);

}  // namespace

std::int64_t ToTicks(Instant instant) {
    // Clamping first keeps the result from 0 to about 3.2e18, which fits in 64 bits.
    return (std::clamp(instant, kFirstTick, kLastTick) - kFirstTick).count() * kTicksPerMicrosecond;
}

Instant FromTicks(std::int64_t ticks) {
    // The division drops parts of a microsecond, so 19 ticks come back as 1 microsecond.
    return std::clamp(kFirstTick + microseconds(ticks / kTicksPerMicrosecond), kFirstTick, kLastTick);
}

Instant SystemClock::UtcNow() const {
    return floor<microseconds>(system_clock::now());
}

seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

bool SimulatedClock::Set(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S%z", &parts);
    // 30 February can pass strptime, but not date.ok().
    const auto date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!rest || *rest || !date.ok()) return false;
    offset = seconds(parts.tm_gmtoff);
    // The fields are local time: 10:00 at +01:00 becomes 09:00 UTC.
    now = sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec) - offset;
    return true;
}

void SimulatedClock::Advance(double seconds) {
    now += round<microseconds>(duration<double>(seconds));
}

}  // namespace platform
