/*
 * Exercises notification claims, analytics logs and ranking events by hand, with fixed ids and
 * values, and reports mostly to the log. OnCreated lays out the buttons and keys and connects the
 * signals; a login then claims notifications and logs two levels. One key fetches the running
 * events and another claims the finished ones, from ORVEventProgress and ORVEventTimeline alike.
 * Signals are connected with this object as their owner, and the request callback that starts
 * timers on it goes through WhileHere.
 */
#include "services/samples/ORVSample.h"

#include <fmt/chrono.h>

#include "engine/input/Input.h"
#include "platform/json/Json.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/analytics/Timers.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVCore.h"
#include "services/core/ORVSettings.h"
#include "services/ranking/RankingEvents.h"
#include "services/users/ORVNotificationData.h"

namespace ORV::samples {
namespace {

using platform::ToJsonText;

constexpr auto kEventId = "00000000000000000000e001";
constexpr auto kNotificationId = "00000000000000000000a001";
constexpr auto kWatch = "map_1";
constexpr auto kGroup = "A";
constexpr auto kUserType = "2";
constexpr double kRatingPoint = 20;
constexpr int kTimelineScore = 250;
constexpr float kSecondClaimSeconds = 3;

// Fills in the arguments that all the sample's resource logs share, so that a call shows only what
// varies.
void LogResource(const char* level, FlowType flow, const char* currency, const char* detail, int amount) {
    ORVAnalytics::ResourceLog(level, flow, currency, "map_1", detail, amount, kGroup, kUserType, "");
}

void LogAd(const char* level, AdActionType action) {
    ORVAnalytics::AdsLog(level, AdType::videoReward, "pearl_gem", kGroup, kUserType, action, "");
}

}  // namespace

// Sends two entries for one level, the start before the win.
void LogSampleLevel(const std::string& level) {
    for (const auto status : {LevelTrackingStatus::start, LevelTrackingStatus::win}) {
        ORVAnalytics::LevelLog(level, status, kGroup, kUserType, "");
    }
}

void ORVSample::OnCreated() {
    Page().AddButton("Log in", [] { ORVCore::Instance().Init(); });
    Page().AddButton("Send events", SendEvent);
    Page().AddButton("Parser", [this] { TestParser(); });
    // The watch is found again by its name, so both keys must use kWatch.
    Page().AddKey('S', "Start watch", [] { DurationWatcher::StartWatch(kWatch); });
    Page().AddKey('E', "Stop watch", [] { Log::Info("Duration: {}", DurationWatcher::StopWatch(kWatch)); });
    Page().AddLine(
        "Escape sends a score, Backspace asks for the running events, Return claims the finished ones. The results are "
        "in the log.");
    txtStatus = Page().AddLine();
    txtErrorMessage = Page().AddLine();
    txtParserStatus = Page().AddLine();

    engine::Input& input = engine::App().GetInput();
    input.backspacePressed.Connect(this, FetchRunningEvents);
    // One press claims from both kinds of event, each with its own request.
    input.enterPressed.Connect(this, [this] {
        ClaimFinishedEvents<ORVEventProgress>();
        ClaimFinishedEvents<ORVEventTimeline>();
    });
    ORVBehaviour::OnLoginSuccess().Connect(this, [this] { OnLoggedIn(); });
    ORVBehaviour::OnApiError().Connect(
        this, [this](auto&&, auto, const std::string& message) { txtErrorMessage->SetText(message); });
    ORVBehaviour::OnMaintain().Connect(
        this, [](const std::string& message) { Log::Info("Main tain: {}", LogUtil::MessageOf(message)); });
    Log::Info("Platform: {}", ORVCore::Instance().GetLoginInfo().operatingSystemFamily);
}

void ORVSample::OnStarted() {
    // When no settings can be loaded, a default ORVSettings is searched instead, so the loop needs
    // no check.
    const ORVSettings settings = ORVSettings::LoadSettings().value_or(ORVSettings());
    for (const MAXAdUnit& unit : settings.androidMAXUnitIds) {
        if (unit.adName == "banner1") Log::Info("maxBannerUnit: {}", unit.adUnitId);
        if (unit.adName == "banner2") Log::Info("maxBannerUnit2: {}", unit.adUnitId);
    }
}

void ORVSample::Update() {
    // The score goes out before it grows: the first press sends 700 and the next one 701.
    if (engine::App().GetInput().BackReleased()) ORVEventProgress::UpdateScore(kEventId, score++);
}

void ORVSample::OnLoggedIn() {
    ORVCore& sdk = ORVCore::Instance();
    txtStatus->SetText("Login Success: " + sdk.GetLoginInfo().deviceId);
    if (const auto date = sdk.GetInstallDate()) {
        // Floored to whole seconds because gmtime takes a count of seconds since the epoch. The
        // date is logged in UTC.
        Log::Info("installDate: {:%F %T}",
                  fmt::gmtime(std::chrono::floor<std::chrono::seconds>(*date).time_since_epoch().count()));
    }
    ORVNotificationData::ClaimNotificationData(kNotificationId, {}, {});
    ORVNotificationData::ClaimNotificationDatas(
        {"00000000000000000000a002", "00000000000000000000a003", "00000000000000000000a004"}, {}, {});
    LogSampleLevel("1_1_1");
    LogSampleLevel("1_2_1");
}

void ORVSample::SendEvent() {
    LogResource("1_1_1", FlowType::spend, "gem", "buy_item_t_01", 5);
    LogResource("1_2_1", FlowType::earn, "gem", "ads_relax", 5);
    LogResource("1_3_1", FlowType::spend, "energy", "r_04", 6);
    LogResource("1_4_1", FlowType::earn, "energy", "r_46", 50);
    LogResource("1_5_1", FlowType::spend, "coin", "decoration_d_03", 200);
    LogResource("1_6_1", FlowType::earn, "coin", "b_2", 20);
    Log::Info("Write AdsLog");
    ORVAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829, kGroup,
                                  kUserType, "");
    LogAd("1_1_1", AdActionType::show);
    LogAd("1_2_1", AdActionType::click);
    LogAd("1_3_1", AdActionType::view);
}

// Uses no member of the page, only the log, so it can be static and its replies need no WhileHere.
void ORVSample::FetchRunningEvents() {
    ORVEventProgress::GetEventData("level7",
                                   [](const EventData& event) { Log::Info("Event Progress {}", ToJsonText(event)); });
    // Each active event then gets a request of its own: three events mean three score updates of
    // 250, each logging the rows that come back.
    ORVEventTimeline::GetActiveEventsData(kRatingPoint, [](const std::vector<EventData>& events) {
        for (const EventData& event : events) {
            Log::Info("{}", ToJsonText(event));
            ORVEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, kTimelineScore,
                                                           [](const auto& rows) { Log::Info("{}", ToJsonText(rows)); });
        }
    });
}

// Each reward is claimed twice, to see the server refuse the second time.
template <class Client>
void ORVSample::ClaimFinishedEvents() {
    // Client is one of the two event classes, and both must offer GetFinishEvents and ClaimReward
    // with callbacks of these shapes.
    Client::GetFinishEvents(WhileHere([this](const std::vector<EventFinishedData>& events) {
        for (const EventFinishedData& event : events) {
            Log::Info("{}", ToJsonText(event));
            // Holds a copy of the id because the second call runs three seconds later, when the
            // reply's list may be gone. Its callbacks only log, so they need nothing of the page.
            const auto claim = [id = event.id] {
                Client::ClaimReward(
                    id, [] { Log::Info("Claim reward succeeded"); },
                    [](std::int64_t, const std::string&) { Log::Info("Claim reward failed"); });
            };
            claim();
            engine::After(this, kSecondClaimSeconds, claim);
        }
    }));
}

// Passes when the nested record turns into any text at all; the text itself is not compared. An
// exception gets a status of its own, so the two failures can be told apart.
void ORVSample::TestParser() {
    try {
        const AppInfo info{.adjustInfo = AdjustInfo("placeholder", "production", "")};
        txtParserStatus->SetText(ToJsonText(info).empty() ? "Parser fail" : "Parser success");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        txtParserStatus->SetText("Parser fail exception");
    }
}

}  // namespace ORV::samples
