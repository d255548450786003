/*
 * Passes the game's events on to the services client, the attribution service and the platform's
 * analytics. OnStarted asks for the configuration, and StartClient then fills in the client and
 * calls Init last. The level, task, resource and ad logs turn the level number into text and add
 * what PayingType gives; logs that differ only in one enum value share a helper. Retention runs
 * apart from this: SetUserProperty schedules ReportRetention, which keeps its state in Prefs from
 * one run to the next.
 */
#include "game/analytics/ORVController.h"

#include <charconv>

#include "game/data/DataController.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/outside/AdMediation.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/Attribution.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/core/ORVCore.h"
#include "services/core/ORVInitialization.h"
#include "services/core/ORVTime.h"
#include "services/users/ORVUser.h"

namespace game {
namespace {

using ORV::ORVAnalytics;
using std::to_string;
using Str = const std::string&;

constexpr const char* kFirstDateKey = "first_date";
// Holds the number to send with the next report, not the last one sent.
constexpr const char* kDaysPlayedKey = "days_played";
// Holds a day number counted from the first start, not a date.
constexpr const char* kRetentDateKey = "retent_date";
constexpr float kRetentionDelay = 0.2f;
constexpr double kSecondsPerDay = 86400;

/// By Milestone: the name of its token in the settings, and the token used while they give none.
constexpr std::pair<const char*, const char*> kTokens[] = {
    {"firstLevel", "lv0101"},    {"startLevel1_7", "lv0107"},       {"startLevel1_10", "lv0110"},
    {"startLevel2_7", "lv0207"}, {"completeRestaurant2", "rest02"}, {"completeRestaurant6", "rest06"},
    {"rubyPack7", "ruby07"},     {"piggyBank", "piggy1"},           {"rewarded5", "rewa05"},
    {"rewarded10", "rewa10"},    {"interstitial5", "inte05"},       {"interstitial10", "inte10"},
};
// AdjustLog_Level indexes the table by the enum's value, so the rows must keep the enum's order;
// this compares only the count. It names the last enumerator, so a milestone added after that one
// must be named here instead.
static_assert(std::size(kTokens) == static_cast<size_t>(Milestone::Interstitial10) + 1);

// Without a DataController the paying type is empty, so a log can still be sent before one exists.
std::string PayingType() {
    return DataController::instance ? DataController::instance->PayingType() : std::string();
}

// Lists only the ad units that the settings hold, so a missing one is left out rather than sent
// without an id. Without settings the result is an empty MAXInfo.
ORV::MAXInfo MediationInfo() {
    const ORV::ORVSettings* settings = ORV::ORVInitialization::OrvSettings();
    if (!settings) return {};
    std::vector<ORV::MAXAdUnit> units;
    for (const auto& [name, format] :
         {std::pair{"Inter", ORV::MAXAdFormat::Interstitial}, {"Reward", ORV::MAXAdFormat::Rewarded}}) {
        if (const ORV::MAXAdUnit* unit = settings->GetMAXAdUnit(name)) units.emplace_back(unit->adUnitId, format);
    }
    return {settings->maxSdkKey, Platform().Ads().Version(), std::move(units)};
}

/// "days_played" counts the days on which the game was started, and "retent_type" is its age at the last of them.
void ReportRetention() {
    const std::string stored = Prefs().GetString(kFirstDateKey);
    double firstDate = 0;
    // A run counts as the first when no usable date is stored. Empty text fails to parse, and the
    // negated range test turns away NaN as well as numbers out of range. The upper bound also
    // keeps the day count small enough for the cast to int.
    const bool isFirstRun =
        std::from_chars(stored.data(), stored.data() + stored.size(), firstDate).ec != std::errc() ||
        !(firstDate >= 0 && firstDate < kSecondsPerDay * 1e6);
    const double now = DataController::UtcStamp();
    // Days are full spans of 86400 seconds since the first start, not calendar days: 180000
    // seconds after it gives 2.08, cut to 2.
    const int days = isFirstRun ? 0 : static_cast<int>((now - firstDate) / kSecondsPerDay);
    // A second start on day 2 finds 2 stored and stops here. Day 0 is covered by the first run,
    // which stores 0.
    if (!isFirstRun && Prefs().GetInt(kRetentDateKey) >= std::abs(days)) return;

    const int daysPlayed = isFirstRun ? 1 : Prefs().GetInt(kDaysPlayedKey, 1);
    ORVController::SetProperty("days_played", to_string(daysPlayed));
    ORVController::SetProperty("retent_type", to_string(days));
    // The first run sends 1 and stores 2, so the next report sends 2, however many days lie
    // between them.
    Prefs().SetInt(kDaysPlayedKey, daysPlayed + 1);
    Prefs().SetInt(kRetentDateKey, days);
    // Written on a first run alone, because later day counts are measured from this moment.
    if (isFirstRun) Prefs().SetString(kFirstDateKey, fmt::to_string(now));
}

void LogTask(ORV::TaskQuestStatus status, int targetLevel, Str name, int priority, int duration, Str group) {
    ORVAnalytics::TaskQuestLog(to_string(targetLevel), name, priority, status, duration, group, PayingType(), "");
}

void LogResource(ORV::FlowType flow, int targetLevel, Str currency, Str sourceDetail, int amount) {
    ORVAnalytics::ResourceLog(to_string(targetLevel), flow, currency, "", sourceDetail, amount, "", PayingType(), "");
}

void LogAdView(ORV::AdType type, int targetLevel, Str adWhere, Str group) {
    ORVAnalytics::AdsLog(to_string(targetLevel), type, adWhere, group, PayingType(), ORV::AdActionType::view, "");
}

}  // namespace

void ORVController::OnStarted() {
    // A duplicate removes itself before it asks for the configuration, so only the singleton sets
    // up the client.
    if (instance != this) return DestroyComponent();
    ORV::ORVCore::Instance().GetConfig([self = instance](const ORV::ConfigResponse& config) {
        if (self) self->StartClient(config);
    });
}

void ORVController::StartClient(const ORV::ConfigResponse& config) {
    const Ref<ORV::ORVCore> client = ORV::ORVCore::Instance();
    client->SetEnvironment(config.environment);
    // The client is given a way to ask for the id, not the id itself.
    client->SetFunctionGetAdjustId(
        [](const ORV::TextCallback& answer) { Platform().Attribution().GetAttributionId(answer); });
    // Init below does not wait for this answer. The environment is copied into the callback
    // because `config` is only a reference and may be gone when the version arrives.
    Platform().Attribution().GetSdkVersion([client, environment = config.environment](Str version) {
        if (client)
            client->SetAdjustInfo({Platform().Settings().Token("attributionApp"), NameOf(environment), version});
    });
    client->SetMAXInfo(MediationInfo());
    client->Init();
}

void ORVController::SetProperty(Str name, Str value) {
    Platform().Analytics().SetUserProperty(name, value);
}

// Schedules the report rather than sending it at once, and does nothing while there is no instance
// to carry the delay.
void ORVController::SetUserProperty() {
    if (instance) After(instance, kRetentionDelay, ReportRetention);
}

void ORVController::LogScene(Str sceneName) {
    ORV::ORVUser::SetUserProperties({{ORV::PropertyPreset::scene, sceneName}});
}

void ORVController::LogUserType(Str userType) {
    ORV::ORVUser::SetUserProperties({{ORV::PropertyPreset::userType, userType}});
}

// Works out the overall level number from chapter and id, whereas the task, resource and ad logs
// take it ready-made.
void ORVController::LevelLog(int chapter, int id, LevelTrackingStatus status, int duration) {
    ORVAnalytics::LevelLog(to_string(LevelCountChange(chapter, id)), status, duration, "", PayingType(), "");
}

int ORVController::LevelCountChange(int chapter, int id) {
    return DataController::LevelChange(chapter, id);
}

void ORVController::TaskQuestStartLog(int targetLevel, Str taskName, int taskPriority, int duration, Str group) {
    LogTask(ORV::TaskQuestStatus::start, targetLevel, taskName, taskPriority, duration, group);
}

void ORVController::TaskQuestCandoneLog(int targetLevel, Str taskName, int taskPriority, int duration, Str group) {
    LogTask(ORV::TaskQuestStatus::candone, targetLevel, taskName, taskPriority, duration, group);
}

void ORVController::TaskQuestDoneLog(int targetLevel, Str taskName, int taskPriority, int duration, Str group) {
    LogTask(ORV::TaskQuestStatus::done, targetLevel, taskName, taskPriority, duration, group);
}

void ORVController::LogResourceEarn(int targetLevel, Str currency, Str sourceDetail, int amount) {
    LogResource(ORV::FlowType::earn, targetLevel, currency, sourceDetail, amount);
}

void ORVController::LogResourceSpend(int targetLevel, Str currency, Str sourceDetail, int amount) {
    LogResource(ORV::FlowType::spend, targetLevel, currency, sourceDetail, amount);
}

void ORVController::AdsLogReward(int targetLevel, Str adWhere, Str group) {
    LogAdView(ORV::AdType::videoReward, targetLevel, adWhere, group);
}

void ORVController::AdsLogInterstitial(int targetLevel, Str adWhere, Str group) {
    LogAdView(ORV::AdType::interstitial, targetLevel, adWhere, group);
}

void ORVController::AdImpressionLog(int targetLevel, Str adPlatform, Str adSource, Str adType, double value,
                                    Str group) {
    ORVAnalytics::AdImpressionLog(to_string(targetLevel), adPlatform, adSource, adType, value, group, PayingType(), "");
}

void ORVController::FunnelLog(Str funnelName, int priority, Str actionName, Str group, Str subGroup) {
    FunnelLogStart(funnelName, priority, PayingType(), actionName, group, subGroup);
}

// The user type comes third here but last in the ORVAnalytics call; as nearly all arguments are
// strings, a swap would still compile. FunnelLog passes PayingType in that place.
void ORVController::FunnelLogStart(Str funnelName, int priority, Str userType, Str actionName, Str group,
                                   Str subGroup) {
    ORVAnalytics::FunnelLog(funnelName, priority, actionName, group, subGroup, userType);
}

// The parameters go out as given; the paying type is not added here.
void ORVController::LogCustomEvent(Str eventName, const std::vector<ORV::Parameter>& parameters) {
    ORVAnalytics::LogEvent(eventName, parameters);
}

void ORVController::LogTime() {
    ORV::ORVTime::GetUTCTime(
        [](platform::Instant time) { Log::Info("Time: {}", DataController::ConvertToUnixTime(time)); });
}

void ORVController::AdjustLog_Level(Milestone milestone) {
    // Milestone::PiggyBank has the value 7 and so picks the eighth row, "piggyBank". That name
    // both finds the token and goes along with the event.
    const auto [name, fallback] = kTokens[static_cast<size_t>(milestone)];
    Platform().Attribution().TrackEvent(Platform().Settings().Token(name, fallback), name);
}

}  // namespace game
