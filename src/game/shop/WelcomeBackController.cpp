/*
 * Writes the current time, the stored offline stamp and the days between them to the debug log
 * when the component starts.
 */
#include "game/shop/WelcomeBackController.h"

#include <fmt/chrono.h>

#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "platform/Log.h"

namespace game {
namespace {

void LogDate(double localStamp) {
    // The stamp is already in local time, so gmtime is used to print it without shifting it again.
    const auto time = std::chrono::floor<std::chrono::seconds>(DataController::ConvertFromUnixTime(localStamp));
    platform::Log::Debug("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

}  // namespace

bool WelcomeBackController::CanClaimReward() {
    // With nothing stored, -1 matches no day and the answer is true.
    return Prefs().GetInt("last_received_wlb_date", -1) != DayOfYear(LocalNow());
}

void WelcomeBackController::OnStarted() {
    const DataController& data = DataController::Instance();
    const double now = DataController::LocalStamp();
    LogDate(now);
    LogDate(data.TimeOffline());
    platform::Log::Debug("offlineTotal: {}", (now - data.TimeOffline()) / kSecondsPerDay);
    platform::Log::Debug("test Data: {}", data.gameData.testDATA);
}

}  // namespace game
