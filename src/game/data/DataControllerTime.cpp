/*
 * Turns clock times into stamps and back, counted in seconds from the start of 2000 rather than
 * 1970, and splits durations into units. UTC and local stamps look alike, so compare a stamp only
 * with one from the same clock.
 */
#include <cmath>

#include "game/data/DataController.h"
#include "platform/Services.h"

// The time base of every stored stamp.
namespace game {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

constexpr platform::Instant kEpoch = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
constexpr float kMinute = 60;
constexpr float kHour = 3600;
constexpr float kDay = 86400;

}  // namespace

double DataController::ConvertToUnixTime(platform::Instant time) {
    return FractionalSeconds(time - kEpoch).count();
}

platform::Instant DataController::ConvertFromUnixTime(double stamp) {
    // Rounds to the nearest tick, as cutting would turn a tiny binary error into a lost tick.
    return kEpoch + std::chrono::round<platform::Instant::duration>(FractionalSeconds(stamp));
}

double DataController::UtcStamp() {
    return ConvertToUnixTime(Platform().Clock().UtcNow());
}

double DataController::LocalStamp() {
    return ConvertToUnixTime(Platform().Clock().LocalNow());
}

// Days and hours are whole totals, while minutes and seconds are remainders: 90061 seconds give 1
// day, 25 hours, 1 minute and 1 second.
int DataController::GetDays(float seconds) {
    return static_cast<int>(seconds / kDay);
}

int DataController::GetHours(float seconds) {
    return static_cast<int>(seconds / kHour);
}

int DataController::GetMinutes(float seconds) {
    return static_cast<int>(std::fmod(seconds / kMinute, kMinute));
}

int DataController::GetSeconds(float seconds) {
    return static_cast<int>(std::fmod(seconds, kMinute));
}

}  // namespace game
