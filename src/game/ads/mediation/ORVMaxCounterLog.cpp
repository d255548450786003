/*
 * Reports the time of a named step once, using a set shared through the application.
 */
#include "game/ads/mediation/ORVMaxCounterLog.h"

#include "game/Prelude.h"
#include "services/analytics/ORVAnalytics.h"

namespace game {

void ORVMaxCounterLog::CounterLog(const std::string& parameterName) {
    if (!App().Shared<ORVMaxCounterLog>().reported.insert(parameterName).second) return;
    // The cast drops the fraction: 3.9 is sent as 3.
    ORV::ORVAnalytics::CounterLog({{parameterName, static_cast<std::int64_t>(Time::Now())}}, "Max_LoadAd", "", "", "",
                                  "");
}

}  // namespace game
