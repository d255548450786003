/*
 * Builds the analytics events and puts them into the log queue. The methods for the single kinds
 * of event arrange their arguments as named parameters and end in LogEvent, which checks the
 * names, adds the version and the time, and queues the result. The overloads of LevelLog and
 * TaskQuestLog that take no duration get it from the timers, so a start must be logged before its
 * end. SessionTimeLog goes round the queue and sends a request of its own.
 */
#include "services/analytics/ORVAnalytics.h"

#include <algorithm>

#include "services/analytics/PlayTime.h"
#include "services/analytics/Timers.h"
#include "services/core/DomainHelper.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {
namespace {

// The version, the time, and the install channel that the delivery adds.
constexpr size_t kOwnParameters = 3;

// Text made only of white space counts as empty. Trimming serves the test alone; the text itself
// is used unchanged.
bool HasText(const std::string& text, const char* what) {
    if (!Utils::Trim(text).empty()) return true;
    Log::Error("{} is null or empty!!", what);
    return false;
}

}  // namespace

void ORVAnalytics::LogEvent(Text eventName, std::vector<Parameter> parameters) {
    if (!HasText(eventName, "eventName")) return;
    EventItem event{eventName};
    // Room for the added parameters is reserved too: six given ones reserve nine places.
    event.parameters.reserve(parameters.size() + kOwnParameters);
    event.AddParameter({"sdkVersion", GetOrvSDKVersion()});
    for (Parameter& parameter : parameters) {
        // A parameter without a name is dropped with an error, and the rest of the event is still
        // sent.
        parameter.name.empty() ? Log::Error("Parameter name is null or empty!!")
                               : event.AddParameter(std::move(parameter));
    }
    const ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    // The server's time is preferred; the device clock stands in while there is no client
    // component. The value is taken as the event is queued, so a late delivery does not shift it.
    event.AddParameter({"utcTime", platform::ToTicks(sdk ? sdk->GetServerUtcTime() : Utils::UtcNow())});
    ORVBehaviour::AddLogRequestToQueue(std::move(event));
}

void ORVAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
                            Text subGroup) {
    LogEvent("level_log", {{"currentLevel", currentLevel},
                           {"levelStatus", NameOf(levelStatus)},
                           {"duration", duration},
                           {"group", group},
                           {"subGroup", subGroup},
                           {"userType", userType}});
}

void ORVAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType,
                            Text subGroup) {
    const bool starts = levelStatus == LevelTrackingStatus::start;
    if (starts) ORVLevelDuration::StartLevel(currentLevel);
    // A start restarts the timing and is logged with 0 seconds without asking for a duration. Each
    // other status calls EndLevel, so win, lose and quit all count as the end of the level.
    LevelLog(currentLevel, levelStatus, starts ? 0 : ORVLevelDuration::EndLevel(currentLevel), group, userType,
             subGroup);
}

void ORVAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                                Text group, Text userType, Text subGroup) {
    if (!HasText(taskName, "taskName")) return;
    LogEvent("task_quest_log", {{"targetLevel", targetLevel},
                                {"taskName", taskName},
                                {"taskPriority", taskPriority},
                                {"status", NameOf(status)},
                                {"duration", duration},
                                {"group", group},
                                {"subGroup", subGroup},
                                {"userType", userType}});
}

void ORVAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group,
                                Text userType, Text subGroup) {
    // The name is checked before the timers are touched, so a blank one neither starts nor removes
    // a task. The overload called below repeats the check for its direct callers.
    if (!HasText(taskName, "taskName")) return;
    if (status == TaskQuestStatus::start) ORVTaskQuestDuration::StartTask(taskName);
    // The duration is read after a possible start and before a possible removal, because a removed
    // task would have no time left to read. A candone does neither, so the task is still there for
    // the done that follows.
    const int duration = ORVTaskQuestDuration::GetTaskDuration(taskName);
    if (status == TaskQuestStatus::done) ORVTaskQuestDuration::RemoveTask(taskName);
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void ORVAnalytics::AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                                   Text group, Text userType, Text subGroup) {
    LogEvent("ad_impression_log", {{"targetLevel", targetLevel},
                                   {"adPlatform", adPlatform},
                                   {"adSource", adSource},
                                   {"adType", adType},
                                   {"value", value},
                                   {"group", group},
                                   {"subGroup", subGroup},
                                   {"userType", userType}});
}

void ORVAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                                   Text group, Text userType, Text subGroup) {
    // The text overload does the work, which also lets callers name a platform that AdPlatform
    // does not list.
    AdImpressionLog(targetLevel, NameOf(adPlatform), adSource, adType, value, group, userType, subGroup);
}

void ORVAnalytics::AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
    // Type and action travel as numbers that count from different bases: videoReward is 2 because
    // AdType begins at 1, and show is 1 because AdActionType begins at 0.
    LogEvent("ads_log", {{"targetLevel", targetLevel},
                         {"adType", static_cast<int>(adType)},
                         {"adWhere", adWhere},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType},
                         {"actionType", static_cast<int>(actionType)}});
}

void ORVAnalytics::ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                               std::int64_t amount, Text group, Text userType, Text subGroup) {
    // The direction of the flow is carried by flowType, 1 for earn and 2 for spend. The sign of
    // the amount is neither checked nor changed.
    LogEvent("resource_log", {{"targetLevel", targetLevel},
                              {"flowType", static_cast<int>(flowType)},
                              {"currency", currency},
                              {"source", source},
                              {"sourceDetail", sourceDetail},
                              {"amount", amount},
                              {"group", group},
                              {"subGroup", subGroup},
                              {"userType", userType}});
}

// Here subGroup comes before userType, while the level, task, ad and resource methods take them
// the other way round. All are plain text, so swapped arguments compile without complaint.
void ORVAnalytics::FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType) {
    LogEvent("funnel_log", {{"funnelName", funnelName},
                            {"actionName", actionName},
                            {"priority", priority},
                            {"group", group},
                            {"subGroup", subGroup},
                            {"userType", userType}});
}

void ORVAnalytics::CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                              Text userType, Text mainLevel) {
    // Counters of the same name are merged, in the order in which the names first appear: coin 2,
    // gem 1, coin 3 gives coin 5, gem 1. The search is linear, which suits short lists.
    std::vector<CounterItem> sums;
    for (const CounterItem& counter : counters) {
        const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
        if (sum == sums.end()) {
            sums.push_back(counter);
        } else {
            sum->value += counter.value;
        }
    }
    std::vector<Parameter> parameters{{"counterType", counterType},
                                      {"group", group},
                                      {"subGroup", subGroup},
                                      {"userType", userType},
                                      {"mainLevel", mainLevel}};
    // Each sum becomes a parameter beside the five fixed ones. An empty list still logs the event
    // with those five, and a counter without a name is dropped by LogEvent.
    for (const CounterItem& sum : sums) parameters.emplace_back(sum.paramterName, sum.value);
    LogEvent("counter_log", std::move(parameters));
}

void ORVAnalytics::TimePlayRealTimeLog(float timePlay) {
    // The fraction is cut off, not rounded: 59.8 is logged as 59, while 0.9 becomes 0 and is not
    // logged.
    const int seconds = static_cast<int>(timePlay);
    if (seconds <= 0) return;
    Log::Info("TimePlayRealTimeLog: {}", seconds);
    LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

void ORVAnalytics::LogUserData(Text label, Text jsonContent) {
    // Only text of length zero is refused here, so a label of spaces passes. The content is sent
    // as plain text and is not checked to be valid JSON.
    if (label.empty()) return Log::Error("the label is Null or Empty");
    if (jsonContent.empty()) return Log::Error("the jsonContent is Null or Empty");
    LogEvent("user_data_log", {{"label", label}, {"content", jsonContent}});
}

void ORVAnalytics::SessionTimeLog(bool isNewUser) {
    const int duration = ORVSessionTime::GetDuration();
    // A session shorter than the smallest counted duration sends nothing, and neither does a run
    // without a client component. IsFirstSessionTime is asked only after this test.
    if (duration <= 0 || !ORVBehaviour::GetInstance()) return;
    const bool isFirst = ORVSessionTime::IsFirstSessionTime();
    // The flag is True only for a new user in a first session; a known user's first session gives
    // False. No handlers are passed, so the outcome is not reported back here.
    ORVBehaviour::Send(RequestInfo::Get(DomainHelper::FormatUrl(
        DomainHelper::Active().domainSessionTime, "/api/analytic/log/sessiontime?duration={}&isFirstSessionTime={}",
        duration, isFirst && isNewUser ? "True" : "False")));
}

}  // namespace ORV
