/*
 * Checks what the analytics calls write to the journal and send to the back end: the text of the
 * records, their order and the moment they go out. A typical test calls the tracking functions,
 * runs the game briefly so that queued events are sent, then takes the lines gathered since the
 * last take and compares them. Because taking empties the list, the fixture first drains whatever
 * the start of the game logged.
 */
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "platform/Hash.h"
#include "services/core/ORVBehaviour.h"
#include "support/AnalyticsProbe.h"
#include "support/GameFixture.h"
#include "support/SecretForms.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AnalyticsTest : public support::GameFixture {
protected:
    // Half a second lets the events of the start arrive before both lists are taken; without it
    // they could turn up among the exact lines that a test expects.
    AnalyticsTest() {
        Run(0.5f);
        Journal();
        support::TakeBackEndEvents();
    }
    std::vector<std::string> Journal() { return support::TakeJournal(*services); }
};

TEST_F(AnalyticsTest, EventsWaitForGameTimeKeepTheirOrderAndReadLate) {
    Win(1, 2);
    // At scale 0 game time stands still during Run(1), so the three events that wait for it stay
    // queued. The ruby event does not wait, and comes out ahead of calls made before it.
    Time::SetScale(0);
    FirebaseTrackings::LogEventLevelStart(FirebaseTrackings::LevelText(1, 2));
    FirebaseTrackings::LogEventAds("ads_show", "x2Win");
    FirebaseTrackings::LogEventPiggy(90);
    FirebaseTrackings::LogEventEarnRuby(5, "buy_IAP");
    Run(1);
    EXPECT_THAT(Journal(), ElementsAre(R"({"event":"earn_virtual_currency","parameters":)"
                                       R"({"virtual_currency_name":"ruby","value":5,"item_name":"buy_IAP"}})"));
    // Changed after LogEventPiggy(90) but before that event is sent: the record says piggy3 with
    // the value 90, so the level is read on sending and the amount on the call.
    Data().SetPbLevel(3);
    Time::SetScale(1);
    Run(0.15f);
    EXPECT_THAT(Journal(), ElementsAre(R"({"event":"level_start","parameters":{"level_name":"1_2_1"}})",
                                       R"({"event":"ads_show","parameters":{"source":"x2win"}})",
                                       R"({"event":"tracking_piggy","parameters":{"source":"piggy3","value":90}})"));
}

TEST_F(AnalyticsTest, RetentionIsReportedOnceForEachNewDay) {
    const auto after = [this](int hours) {
        clock.Advance(hours * 3600);
        ORVController::SetUserProperty();
        Run(0.3f);
        return Journal();
    };
    // The hours add up over the calls to 0, 23, 24 and 72. The first number counts days with a
    // visit (1, 2, 3), the second the days since the first one (0, 1, 3), so they part after a
    // skipped day.
    const auto reports = [](int played, int age) {
        return testing::UnorderedElementsAre(fmt::format(R"({{"property":"days_played","value":"{}"}})", played),
                                             fmt::format(R"({{"property":"retent_type","value":"{}"}})", age));
    };
    EXPECT_THAT(after(0), reports(1, 0));
    EXPECT_THAT(after(23), IsEmpty());
    EXPECT_THAT(after(1), reports(2, 1));
    EXPECT_THAT(after(48), reports(3, 3));
    // An unreadable first date starts both counts afresh, as on a first day.
    Prefs().SetString("first_date", "nan");
    EXPECT_THAT(after(0), reports(1, 0));
}

TEST_F(AnalyticsTest, TheBridgeSetsUpTheClientAndAddsLevelNumberAndPayingType) {
    const ORV::AppInfo& info = ORV::ORVBehaviour::GetInstance()->GetAppInfo();
    EXPECT_EQ(info.adjustInfo.value().environment, "Production");
    EXPECT_EQ(info.maxInfo.value().adUnits.at(0).adFormat, ORV::MAXAdFormat::Interstitial);

    // Numbers run on across chapters: level 1 of chapter 4 is 86 because 85 levels come before it.
    // Chapter 17 has no number and gives 0.
    for (const auto& [chapter, id, number] : {std::tuple{0, 4, 4}, {1, 7, 7}, {4, 1, 86}, {16, 5, 480}, {17, 1, 0}}) {
        EXPECT_EQ(ORVController::LevelCountChange(chapter, id), number);
    }
    Data().SetPayingType("i10");
    ORVController::LevelLog(2, 3, LevelTrackingStatus::win, 95);
    ORVController::LogResourceSpend(18, "ruby", "energy_panel", 40);
    EXPECT_THAT(support::TakeBackEndEvents(),
                ElementsAre(AllOf(HasSubstr("=18 "), HasSubstr("duration=95 "), HasSubstr("userType=i10 ")),
                            AllOf(HasSubstr("sourceDetail=energy_panel "), HasSubstr("amount=40 "),
                                  HasSubstr("userType=i10 "))));
}

// The settings' tokens are secrets: the journal names an attribution event by its milestone, without any form of a
// token, which a six-character one could be searched back from; and it hides one that outside text brings, such as an
// ad network's message.
TEST_F(AnalyticsTest, TheJournalHoldsNoSecretOfTheSettings) {
    constexpr const char* kToken = "Attr/Fx7Qw+9zKpLmN2vRtY";
    platform::WriteFile(dataFolder / "settings.json", platform::Json{{"tokens", {{"firstLevel", kToken}}}}.dump());
    Restart();
    Run(0.5f);
    Journal();

    ORVController::AdjustLog_Level(Milestone::FirstLevel);
    // The settings written above hold a token for firstLevel alone, so this milestone uses its
    // fallback.
    ORVController::AdjustLog_Level(Milestone::StartLevel1_7);
    FirebaseTrackings::LogEventAdsFail(
        fmt::format("echo {} {}", support::Base64(kToken), support::JsonEscaped(kToken)));
    Run(0.3f);
    const std::vector<std::string> lines = Journal();
    ASSERT_THAT(lines, ElementsAre(R"({"attribution":"firstLevel"})", R"({"attribution":"startLevel1_7"})",
                                   HasSubstr("ad_inter_show_fail")));
    for (const std::string& line : lines) {
        EXPECT_FALSE(support::Shows(line, kToken)) << line;
        // Neither the fallback token nor any digest of either token: six characters are searched back in minutes.
        EXPECT_THAT(line, Not(HasSubstr("lv0107"))) << line;
        // Eight hex digits of the hash are enough to catch a shortened digest as well as a full
        // one.
        for (const std::string_view token : {std::string_view(kToken), std::string_view("lv0107")}) {
            EXPECT_THAT(line, Not(HasSubstr(platform::Sha256Hex(token).substr(0, 8)))) << line;
        }
    }
}

}  // namespace
}  // namespace game
