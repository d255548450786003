/*
 * Follows an ad from the request to its callbacks, with a card on screen standing in for the ad
 * network. Tests either force an outcome, which ends the show within a few frames, or let the card
 * run and tap it. The callbacks append words to one string, so a single comparison checks which of
 * them ran, how often and in what order.
 */
#include "engine/input/Input.h"
#include "game/ads/AdsController.h"
#include "game/ads/consent/GDPRPopup.h"
#include "game/ads/consent/UMPManager.h"
#include "platform/desktop/CardAdMediation.h"
#include "platform/net/Reachability.h"
#include "support/AnalyticsProbe.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = platform::CardAdMediation::Outcome;

class AdShowTest : public support::GameFixture {
protected:
    AdShowTest() { Step(10); }

    void ShowVideo() { AdsController::ShowVideoReward(Data(), Note("reward "), Note("close ")); }
    Action Note(const char* word) {
        return [this, word] { calls += word; };
    }
    // The first step delivers the key and shows whether the card used it up; the further ones give
    // the card time to close and call back.
    void Back() {
        app->GetInput().Push({platform::InputEvent::Kind::Back});
        Step();
        EXPECT_FALSE(app->GetInput().BackReleased()) << "the back key reached what lies under the card";
        Step(5);
    }

    std::string calls;
};

TEST_F(AdShowTest, EveryOutcomeEndsInExactlyOneClose) {
    // The reward comes before the close, and a show that fails or has no ad still closes, since
    // the caller waits for that. Reward is repeated at the end to show that the failures before it
    // leave nothing blocked.
    const std::pair<Outcome, const char*> cases[] = {{Outcome::Reward, "reward close "},
                                                     {Outcome::Skip, "close "},
                                                     {Outcome::Fail, "close "},
                                                     {Outcome::None, "close "},
                                                     {Outcome::Reward, "reward close "}};
    for (const auto& [outcome, expected] : cases) {
        services->AdCards().ForceOutcome(outcome);
        ShowVideo();
        Step(10);
        EXPECT_EQ(std::exchange(calls, ""), expected);
        AdsController::ShowInterstitial(Data(), Note("close "));
        Step(10);
        EXPECT_EQ(std::exchange(calls, ""), "close ");
    }
}

TEST_F(AdShowTest, TheCardHoldsTheGameAndPaysOnlyWhenWatched) {
    ShowVideo();
    Run(4);
    EXPECT_EQ(Time::Scale(), 0);
    TapNode("AdClose");
    Step(5);
    EXPECT_EQ(std::exchange(calls, ""), "close ");
    EXPECT_EQ(Time::Scale(), 1);

    ShowVideo();
    Run(5.5f);
    // The count-down runs although the game's time scale is 0. Once it is over the card stays up,
    // and nothing is paid until the player taps on.
    EXPECT_EQ(calls, "");
    TapNode("AdContinue");
    Step(5);
    EXPECT_EQ(calls, "reward close ");
    EXPECT_FALSE(FindNode("AdCard"));
}

TEST_F(AdShowTest, AnInterstitialIsWaitedOutAndLeavesAPausedGamePaused) {
    AdsController::ShowInterstitial(Data(), Note("close "));
    // This pause is set while the ad is up, so closing the ad must not put the scale back to 1.
    Time::SetScale(0);
    Back();
    EXPECT_EQ(calls, "");
    Run(3);
    Back();
    EXPECT_EQ(calls, "close ");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdShowTest, CallbacksMayThrowAndOwnersMayGo) {
    const Action spill = [this] {
        calls += "spill ";
        throw std::runtime_error("spilt");
    };
    // A reward that throws must not swallow the close: the three shows add "spill close ", "reward
    // spill " and "spill ". The time scale has to return to 1 each time, or the game would stay
    // frozen.
    const struct {
        std::function<void()> show;
        bool isLogged;
    } cases[] = {{[&] { AdsController::ShowVideoReward(Data(), spill, Note("close ")); }, true},
                 {[&] { AdsController::ShowVideoReward(Data(), Note("reward "), spill); }, true},
                 {[&] { AdsController::ShowInterstitial(Data(), spill); }, false}};
    for (const auto& test : cases) {
        services->AdCards().ForceOutcome(Outcome::Reward);
        test.show();
        Step(10);
        EXPECT_EQ(errors.Take().size(), test.isLogged ? 1u : 0u) << &test - cases;
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(std::exchange(calls, ""), "spill close reward spill spill ");

    Component& owner = root->AddChild("Panel").Add<Component>();
    // The card is needed here, because a forced outcome could finish before the owner is
    // destroyed.
    services->AdCards().ForceOutcome(Outcome::Card);
    AdsController::ShowVideoReward(owner, Note("late "), Note("late "));
    owner.GetNode().Destroy();
    Run(5.5f);
    Back();
    EXPECT_EQ(calls, "") << "the panel that asked has gone";
}

TEST_F(AdShowTest, FailedLoadsBackOffAndASuccessStartsOver) {
    std::vector<double> failures;
    const auto subscription = services->Ads().Subscribe([&](const platform::AdEvent& event) {
        if (event.kind == platform::AdEvent::Kind::LoadFailed) failures.push_back(Time::Now());
    });
    const auto gapsOffline = [&](int seconds) {
        services->Network().Override(false);
        ShowVideo();
        for (int i = 0; i < seconds * 10; ++i) app->Step(0.1f);
        std::vector<int> gaps;
        // Time moves in steps of 0.1, so a gap can come out just below a whole number; the added
        // 0.05 keeps the cast from turning 2 into 1.
        for (size_t i = 1; i < failures.size(); ++i)
            gaps.push_back(static_cast<int>(failures[i] - failures[i - 1] + 0.05));
        failures.clear();
        return gaps;
    };
    services->AdCards().ForceOutcome(Outcome::Skip);
    // The waits double up to 64 seconds. These seven add up to 190, and the next failure would
    // come at 254, past the 200 seconds run here.
    EXPECT_THAT(gapsOffline(200), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    services->Network().Override(true);
    // As long as the longest wait, so that one retry surely falls in the time online and its
    // success sets the wait back to 2.
    for (int i = 0; i < 64; ++i) app->Step(1);
    EXPECT_THAT(gapsOffline(8), ElementsAre(2, 4));
}

TEST_F(AdShowTest, ShowsReachAllThreeServices) {
    services->AdCards().ForceOutcome(Outcome::Reward);
    // The first show below is thus the fifth and sends rewarded5; the second is the sixth and must
    // not send it again.
    Prefs().SetInt("COUNT_REWARD_ADS", 4);
    for (int i = 0; i < 2; ++i) {
        ShowVideo();
        Step(10);
    }
    const auto journal = support::TakeJournal(*services);
    EXPECT_THAT(journal, Contains(R"({"attribution":"rewarded5"})").Times(1));
    EXPECT_THAT(journal, Contains(HasSubstr(R"("source":"applovin_max_sdk")")).Times(2));
    EXPECT_THAT(
        journal,
        Contains(R"({"event":"ad_impression","parameters":{"ad_platform":"AppLovin","ad_source":"Brinehall",)"
                 R"("ad_unit_name":"brinehall-rewarded","ad_format":"REWARDED","value":0.0,"currency":"USD"}})"));

    const auto events = support::TakeBackEndEvents();
    EXPECT_THAT(events, Contains(HasSubstr("04_01.First_Rewarded_Show_Success")).Times(1));
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("videoReward"), HasSubstr("type=hidden"))).Times(2));
    EXPECT_THAT(events, Contains(HasSubstr("=REWARDED")).Times(2));
}

TEST_F(AdShowTest, ConsentIsAskedInEuropeUntilAnswered) {
    // The local offset from UTC decides who is asked: 180 minutes is still inside, 210 is not.
    // Until an answer is given, those who are asked count as refusing and the others as allowing.
    // An offset of 0 comes last because the popup tests below need a place where the question is
    // asked.
    for (const auto& [minutes, asked] : {std::pair{-300, false}, {210, false}, {180, true}, {0, true}}) {
        clock.SetLocalOffset(std::chrono::minutes(minutes));
        EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(), asked) << minutes;
        EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), !asked) << minutes;
    }
    // The second round also shows that a later answer replaces the earlier one.
    for (const char* answer : {"Refuse", "Allow"}) {
        OpenPanel<GDPRPopup>("GDPRPopup");
        Run(1);
        TapNode(answer);
        Run(1);
        EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup());
        EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), answer == std::string("Allow"));
    }

    root->AddChild("UMP").Add<UMPManager>().InitUMP(Note("done"), Note("pause "), Note("resume "));
    Step(5);
    EXPECT_EQ(calls, "pause resume done");
}

}  // namespace
}  // namespace game
