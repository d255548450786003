#include "BackendFixture.h"
#include "engine/scene/SceneManager.h"
#include "platform/Preferences.h"
#include "services/analytics/ORVAdTracking.h"
#include "services/analytics/Timers.h"

namespace ORV {
namespace {

constexpr auto kSessionPath = "/api/analytic/log/sessiontime";

struct AnalyticsTest : BackendFixture {
    /// The last event logged, without the version in front and the time behind.
    static std::string LastEvent() {
        const EventItem event = EventBackgroundService::Queue().at(EventBackgroundService::Queue().size() - 1);
        std::string text = event.eventName;
        for (size_t i = 1; i + 1 < event.parameters.size(); ++i)
            text += " " + event.parameters[i].name + "=" + event.parameters[i].value;
        return text;
    }

    void PauseFor(double seconds) {
        app->SetPaused(true);
        clock.Advance(seconds);
        app->SetPaused(false);
    }
};

TEST_F(AnalyticsTest, EachLogHasItsParametersInWireOrder) {
    ORVAnalytics::LevelLog("12", LevelTrackingStatus::win, 40, "g", "u", "s");
    EXPECT_EQ(LastEvent(), "level_log currentLevel=12 levelStatus=win duration=40 group=g subGroup=s userType=u");
    ORVAnalytics::TaskQuestLog("1", "t", 2, TaskQuestStatus::candone, 3, "g", "u", "s");
    EXPECT_EQ(LastEvent(),
              "task_quest_log targetLevel=1 taskName=t taskPriority=2 status=candone duration=3 group=g subGroup=s "
              "userType=u");
    ORVAnalytics::AdImpressionLog("1", AdPlatform::Applovin, "n", "t", 2.0, "g", "u", "s");
    EXPECT_EQ(LastEvent(),
              "ad_impression_log targetLevel=1 adPlatform=Applovin adSource=n adType=t value=2 group=g subGroup=s "
              "userType=u");
    ORVAnalytics::AdsLog("1", AdType::videoReward, "w", "g", "u", AdActionType::view, "s");
    EXPECT_EQ(LastEvent(), "ads_log targetLevel=1 adType=2 adWhere=w group=g subGroup=s userType=u actionType=3");
    ORVAnalytics::ResourceLog("1", FlowType::spend, "c", "a", "b", -5, "g", "u", "s");
    EXPECT_EQ(LastEvent(),
              "resource_log targetLevel=1 flowType=2 currency=c source=a sourceDetail=b amount=-5 group=g subGroup=s "
              "userType=u");
    ORVAnalytics::FunnelLog("f", 1, "a", "g", "s", "u");
    EXPECT_EQ(LastEvent(), "funnel_log funnelName=f actionName=a priority=1 group=g subGroup=s userType=u");
    ORVAnalytics::CounterLog({{"a", 1}, {"b", 2}, {"a", 3}}, "c", "g", "s", "u", "m");
    EXPECT_EQ(LastEvent(), "counter_log counterType=c group=g subGroup=s userType=u mainLevel=m a=4 b=2");
    ORVAdTracking::OnAdLoaded(AdPlatform::Applovin, AdType::MREC, "id");
    EXPECT_EQ(LastEvent(), "ads_tracking adPlatform=Applovin adType=MREC adUnitId=id type=load_success");
    engine::Scenes().LoadNow("Test");
    EXPECT_EQ(LastEvent(), "counter_log counterType=scene_active group= subGroup= userType= mainLevel= Test=1");
}

TEST_F(AnalyticsTest, WrongCallsDropOnlyWhatIsWrong) {
    ORVAnalytics::LogEvent("e", {{"a", 1}, {"", 2}, {"utcTime", 3}, {"b", 4}, {"a", 5}});
    ORVAnalytics::LogEvent(" ", {});
    ORVAnalytics::TaskQuestLog("1", "", 0, TaskQuestStatus::start, "", "", "");
    ORVAnalytics::LogUserData("label", "");
    ORVAnalytics::TimePlayRealTimeLog(0.9f);
    EXPECT_EQ(LastEvent(), "e b=4 a=5");
    EXPECT_THAT(errors.Take(), ElementsAre("Parameter name is null or empty!!", "eventName is null or empty!!",
                                           "taskName is null or empty!!", "the jsonContent is Null or Empty"));
}

TEST_F(AnalyticsTest, TimersCountOnlyTheForegroundAndOutliveTheRun) {
    ORVAnalytics::LevelLog("dropped", LevelTrackingStatus::start, "", "", "");
    ORVAnalytics::LevelLog("1_3", LevelTrackingStatus::start, "", "", "");
    ORVAnalytics::TaskQuestLog("1", "t", 0, TaskQuestStatus::start, "", "", "");
    Pass(30);
    PauseFor(600);
    Pass(10);
    RestartClient();
    EXPECT_EQ(engine::Prefs().GetString("orv_level_duration"), R"({"1_3":40})");
    Pass(2);

    ORVAnalytics::LevelLog("1_3", LevelTrackingStatus::lose, "", "", "");
    EXPECT_THAT(LastEvent(), HasSubstr("duration=42"));
    ORVAnalytics::TaskQuestLog("1", "t", 0, TaskQuestStatus::done, "", "", "");
    EXPECT_THAT(LastEvent(), HasSubstr("duration=42"));
    EXPECT_EQ(ORVTaskQuestDuration::GetTaskDuration("t"), 0);
    EXPECT_EQ(Sdk().GetTotalTimePlay(), 42);
}

TEST_F(AnalyticsTest, SavedSecondsRoundToEvenAndADamagedTextChangesNothing) {
    DurationWatcher& watcher = DurationWatcher::GetInstance();
    for (const char* saved : {R"({"a": 2.5, "b": 3.5})", R"({"a": "x"})"}) {
        engine::Prefs().SetString("DurationWatcher", saved);
        watcher.OnLoadGame();
        EXPECT_EQ(watcher.GetDuration("a"), 2);
        EXPECT_EQ(watcher.GetDuration("b"), 4);
    }
    EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("ORVDuration From Cache: ")));
}

TEST_F(AnalyticsTest, OnlyAPauseBehindAnAdCountsAsPlayTime) {
    AnswerLogin([](LoginResponse& reply) { reply.isNew = true; });
    LogIn();
    Pass(3);
    Sdk().PauseForFullScreenAd();
    PauseFor(30);
    Sdk().ResumeAfterFullScreenAd();
    Pass(4);

    Sdk().PauseForFullScreenAd();  // This ad does not pause the application.
    Sdk().ResumeAfterFullScreenAd();
    PauseFor(1000);
    PauseFor(1000);
    Pass(5);
    PauseFor(0);
    Settle();

    EXPECT_EQ(Sdk().GetTotalTimePlay(), 42);
    EXPECT_THAT(Targets(kSessionPath), ElementsAre(EndsWith("?duration=3&isFirstSessionTime=True"),
                                                   EndsWith("?duration=34&isFirstSessionTime=False"),
                                                   EndsWith("?duration=5&isFirstSessionTime=False")));
}

TEST_F(AnalyticsTest, TheLastSessionIsReportedAtQuit) {
    LogIn();
    Pass(7);
    app.reset();
    // The request has left; the server's thread may not have read it yet.
    for (int tries = 0; tries < 1000 && Targets(kSessionPath).empty(); ++tries) usleep(10'000);
    EXPECT_THAT(Targets(kSessionPath), ElementsAre(HasSubstr("duration=7&")));
}

TEST_F(AnalyticsTest, PlayTimeIsReportedOnGameTimeOnceTheServerAsks) {
    AnswerLogin([](LoginResponse& reply) { reply.delaySendTimePlay = 2; });
    LogIn();
    engine::Time::SetScale(0);
    Pass(2.25);
    EXPECT_THAT(EventBackgroundService::Queue(), IsEmpty());
    engine::Time::SetScale(1);
    Pass(2.25);
    EXPECT_EQ(LastEvent(), "time_play_realtime_log duration=2");
}

}  // namespace
}  // namespace ORV
