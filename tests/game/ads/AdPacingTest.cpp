/*
 * Checks when an ad may be shown: the quotas and waits of named offers, and the skip counts, level
 * limits and time gap that hold back interstitials. Tests write their own rules into the player
 * class data, let time pass, and ask AdsController again. Offers are timed with the fixture's
 * clock, the interstitial gap with Run.
 */
#include <utility>

#include "game/ads/AdsController.h"
#include "game/config/PlayerClassifyController.h"
#include "platform/files/RecordFile.h"
#include "platform/net/Reachability.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdPacingTest : public support::GameFixture {
protected:
    // The rules replace those of the first player class, and InitAds comes last so that it starts
    // from them. A no_interstitial offer with a quota of 1 is put in each time, for the test that
    // uses it up.
    static void Use(AdsSetting offer, AdsFullCondition rules = {}) {
        PlayerClassifyData& data = PlayerClassifyController::Instance().playerClassifyData;
        data.adsSettingsCollection[0].adsSettings = {std::move(offer), {"no_interstitial", 1, 100}};
        data.adsFullConditions[0] = rules;
        AdsController::InitAds();
    }

    /// The answers to six requests in a row.
    static std::string Answers(int type, int chapter = 3, int level = 20) {
        std::string answers;
        // Asking is not a plain query: a refused request counts towards the next one that passes,
        // so six calls show the whole rhythm.
        for (int i = 0; i < 6; ++i) answers += AdsController::CanShowIntersAds(chapter, level, type) ? 'Y' : '-';
        return answers;
    }
};

TEST_F(AdPacingTest, QuotaCoolDownAndCountingWindow) {
    Use({"x2Win", 2, 60});
    // Counted from the start, the first watches fall at 0 and 61 seconds and use up the quota of
    // 2; 60 is refused because the wait must be exceeded. At 64861 the last watch is exactly 64800
    // seconds old and still counts. One second later the count starts afresh, with room for two
    // more.
    const struct {
        int wait;
        bool offered;
        bool watch;
    } steps[] = {{0, true, true},       {60, false, false}, {1, true, true},  {61, false, false},
                 {64739, false, false}, {1, true, true},    {61, true, true}, {61, false, false}};
    for (const auto& step : steps) {
        clock.Advance(step.wait);
        EXPECT_EQ(AdsController::CanShowAds("x2Win"), step.offered) << "step " << &step - steps;
        if (step.watch) AdsController::OnWatchAdsCompleted("x2Win");
    }
    AdsController::ResetAdsCount("x2Win");
    EXPECT_TRUE(AdsController::CanShowAds("x2Win"));

    AdsController::OnWatchAdsCompleted("unknown");
    EXPECT_TRUE(AdsController::CanShowAds("unknown"));
}

TEST_F(AdPacingTest, CountsOutliveMidnightAndARestartButNotADamagedFile) {
    clock.Set("2027-03-02T23:59:00+01:00");
    Restart();
    for (int i = 0; i < AdsController::GetAdsSettingByName("x2Daily").adsQuota; ++i)
        AdsController::OnWatchAdsCompleted("x2Daily");
    clock.Advance(3600);
    Restart();
    EXPECT_FALSE(AdsController::CanShowAds("x2Daily"));

    // The text decodes and is valid JSON, but the collection is a number, so it is the record's
    // shape that fails. The counts are lost and a file that loads takes its place.
    platform::WriteFile(dataFolder / "ads_data.dat", platform::EncodeNrbfString("{\"adsCollection\":7}"));
    Restart();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("ads_data.dat")));
    EXPECT_TRUE(AdsController::CanShowAds("x2Daily"));
    EXPECT_TRUE(platform::LoadRecordFile<AdsDataCollection>(dataFolder / "ads_data.dat"));
}

TEST_F(AdPacingTest, RecordsFollowTheSettingsOnlyWhenThoseAreLonger) {
    AdsDataCollection records{{{"a", 1}, {"gone", 2}, {"a", 3}}};
    // Three settings against three records change nothing, even for a record that no setting
    // names. Four settings rebuild the list in their own order, and of the two records for a the
    // later one, with count 3, is kept.
    records.UpdateAdsCollection({{"x"}, {"y"}, {"z"}});
    EXPECT_TRUE(records.GetAdsDataByName("gone"));
    records.UpdateAdsCollection({{"x"}, {"a"}, {"y"}, {"z"}});
    EXPECT_FALSE(records.GetAdsDataByName("gone"));
    EXPECT_EQ(platform::ToJsonText(records.adsCollection[1]), R"({"adsName":"a","adsCount":3,"adsTimeStamp":0.0})");
}

TEST_F(AdPacingTest, VideosOpenAfterLevelThreeAndOnlyOnline) {
    Win(1, 2);
    EXPECT_FALSE(AdsController::IsRewardVideoAdsReady());
    Win(1, 3);
    EXPECT_TRUE(AdsController::IsRewardVideoAdsReady());
    services->Network().Override(false);
    EXPECT_FALSE(AdsController::IsRewardVideoAdsReady());
}

TEST_F(AdPacingTest, InterstitialsSkipRequestsAndSpareEarlyLevels) {
    // With WinCount 2, two requests are refused, the third passes and the counting begins again.
    // Chap 2 with Level 5 refuses chapter 2, level 4, but neither chapter 1, level 5 nor chapter
    // 3, level 1.
    const struct {
        AdsFullCondition rules;
        int type = 0, chapter = 0, level = 0;
        const char* answers = nullptr;
    } cases[] = {
        {{.WinCount = 2}, AdsController::kWin, 3, 20, "--Y--Y"},
        {{.FailCount = 1, .WinCount = 9}, AdsController::kFail, 3, 20, "-Y-Y-Y"},
        {{.PauseCount = 5}, AdsController::kPause, 3, 20, "-----Y"},
        {{.PauseCount = -1}, AdsController::kPause, 3, 20, "------"},
        {{.WinCount = 9}, 7, 3, 20, "YYYYYY"},
        {{.Chap = 2, .Level = 5}, AdsController::kWin, 2, 4, "------"},
        {{.Chap = 2, .Level = 5}, AdsController::kWin, 1, 5, "YYYYYY"},
        {{.Chap = 2, .Level = 5}, AdsController::kWin, 3, 1, "YYYYYY"},
        {{.TimeCheck = 1001}, AdsController::kWin, 3, 20, "------"},
    };
    for (const auto& test : cases) {
        Use({}, test.rules);
        EXPECT_EQ(Answers(test.type, test.chapter, test.level), test.answers) << "case " << &test - cases;
    }
}

TEST_F(AdPacingTest, OnlyAResetRestartsTheGap) {
    Use({}, {.TimeCheck = 2});
    Run(0.2f);
    // The show must leave the gap alone, so requests still pass right after it. After
    // ResetTimeStamp they are refused at 1.9 seconds and pass at 2.1.
    AdsController::ShowInterstitial(Data(), {});
    EXPECT_EQ(Answers(AdsController::kWin), "YYYYYY");
    Restart();
    Use({}, {.TimeCheck = 2});
    AdsController::ResetTimeStamp();
    Run(1.9f);
    EXPECT_EQ(Answers(AdsController::kWin), "------");
    Run(0.2f);
    EXPECT_EQ(Answers(AdsController::kWin), "YYYYYY");
}

TEST_F(AdPacingTest, SomePlayersGetNoInterstitials) {
    Use({});
    AdsController::OnWatchAdsCompleted("no_interstitial");
    EXPECT_EQ(Answers(AdsController::kWin), "------");
    // This outlasts the watch of no_interstitial, so that the next refusal comes from the purchase
    // value: 8.99 refuses, 8.98 does not.
    clock.Advance(64801);
    Prefs().SetFloat("user_iap_value", 8.99f);
    EXPECT_EQ(Answers(AdsController::kWin), "------");
    Prefs().SetFloat("user_iap_value", 8.98f);
    EXPECT_EQ(Answers(AdsController::kWin), "YYYYYY");
    Data().SetRemoveAds(1);
    EXPECT_EQ(Answers(AdsController::kWin), "------");
}

TEST_F(AdPacingTest, EveryClassHasTheSameOffers) {
    const auto names = [](const AdsSettings& settings) {
        std::vector<std::string> list;
        for (const AdsSetting& setting : settings.adsSettings) list.push_back(setting.adsName);
        return list;
    };
    const auto& classes = PlayerClassifyController::Instance().playerClassifyData.adsSettingsCollection;
    for (const AdsSettings& settings : classes) EXPECT_EQ(names(settings), names(classes[0]));
}

}  // namespace
}  // namespace game
