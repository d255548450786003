#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsKinds.h"
#include "services/records/EventItem.h"

namespace ORV {

struct CounterItem {
    std::string paramterName;
    std::int64_t value = 0;
};

/// The analytics logs. Each only puts an event on the queue, so it is cheap and can be called at any time: before
/// the login, while offline, or with no client set up. A wrong call logs an error and drops the event or parameter.
class ORVAnalytics {
public:
    using Text = const std::string&;

    /// Puts the client's version in front of the parameters and the server's time behind them.
    static void LogEvent(Text eventName, std::vector<Parameter> parameters);

    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
                         Text subGroup);
    /// Times the level itself, from its start.
    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup);

    static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                             Text group, Text userType, Text subGroup);
    /// Times the task itself, from its start.
    static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group,
                             Text userType, Text subGroup);

    static void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                                Text userType, Text subGroup);
    static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                                Text group, Text userType, Text subGroup);
    static void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                       AdActionType actionType, Text subGroup);
    static void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                            std::int64_t amount, Text group, Text userType, Text subGroup);
    static void FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType);
    /// Counters of one name are summed.
    static void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                           Text userType, Text mainLevel);
    static void TimePlayRealTimeLog(float timePlay);
    static void LogUserData(Text label, Text jsonContent);

    /// Ends the session and reports its length at once, as a request of its own that is not retried.
    static void SessionTimeLog(bool isNewUser);
};

}  // namespace ORV
