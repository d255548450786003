/*
 * Plays the timed events and their rewards through the panels, pop-ups and passes a player would
 * use. Most tests set the stored progress, the clock or a tuning table, make a claim, and compare
 * what the player holds with a tally kept beside it. A reward is paid when the pop-up is claimed,
 * not when the panel is tapped, so a claim takes both steps, with time run between them where
 * panels have to open or close. The last tests check a draw, a track and a countdown by numbers
 * alone.
 */
#include <fmt/format.h>

#include <map>

#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/ReadTuning.h"
#include "game/events/Calendar.h"
#include "game/events/EventRewards.h"
#include "game/events/christmas/ChristmasCalendarDataController.h"
#include "game/events/christmas/ChristmasEventController.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/events/hearts/CollectHeartDataController.h"
#include "game/events/hearts/ItemCollectHeartController.h"
#include "game/events/pass/Pass.h"
#include "game/events/spin/LuckySpinItem.h"
#include "game/events/videos/AdsRewardController.h"
#include "game/events/videos/FreeCoinPanelController.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/widgets/displays/Countdown.h"
#include "platform/desktop/CardAdMediation.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class EventsTest : public support::GameFixture {
protected:
    /// The gold, the rubies and the inventory, by id.
    static std::map<int, int> Holdings() {
        // Gold and rubies go in under their reward ids, so one map comparison covers currencies
        // and items and also shows anything paid that should not have been.
        std::map<int, int> held{{RewardId::kGold, Data().Gold()}, {RewardId::kRuby, Data().Ruby()}};
        for (const int id : Data().GetAllItemIds()) held[id] = Data().GetItemQuantity(id);
        return held;
    }

    // A reward that Holdings doesn't list is skipped, since a new key here would make the two maps
    // differ even when the payment was right.
    static void Credit(std::map<int, int>& held, const Items& reward) {
        if (held.contains(reward.itemId)) held[reward.itemId] += reward.itemQuantity;
    }

    // Needs the pop-up to be open, as what Find returns is used at once.
    static void TakeReward() { Find<RewardPanelController>()->OnClickClaim(); }

    void ClaimDailyReward() {
        DailyRewardController::Spawn();
        Run(0.6f);
        TapNode("Claim");
        TakeReward();
        Run(0.4f);
    }
};

TEST_F(EventsTest, DailyRewardPaysFourWeeksInOrderAndStartsOver) {
    const auto prizes = ReadTuning<DailyRewardObjects>(FirebaseServiceController::GetDailyRewardData()).DailyReward;
    // Ten past midnight here is 15:10 of the day before by UTC. The 23 hours added below lead to
    // 23:10 on the same local day, though UTC has changed its date, and one hour more opens the
    // next prize. The run also passes the new year, on day 12.
    clock.Set("2026-12-20T00:10:00+09:00");
    auto expected = Holdings();
    // Day 28 is the one that starts over: 28 % 28 = 0, so it has to pay the first prize again.
    for (int day = 0; day < 29; ++day) {
        ASSERT_TRUE(DailyRewardController::CanClaimReward()) << day;
        ClaimDailyReward();
        Credit(expected, {prizes[day % 28].ItemID, prizes[day % 28].Quantity});
        ASSERT_EQ(Holdings(), expected) << day;
        clock.Advance(23 * 3600);  // Past midnight by UTC, but not here.
        EXPECT_FALSE(DailyRewardController::CanClaimReward()) << day;
        clock.Advance(3600);
        // A restart after days 0, 10 and 20 shows that the progress and the day of the last claim
        // are stored.
        if (day % 10 == 0) Restart();
    }
}

TEST_F(EventsTest, NextWeeksFirstPrizeIsOpenOnTheSeventhDay) {
    Prefs().SetInt("received_progress", 6);
    ClaimDailyReward();
    EXPECT_FALSE(DailyRewardController::CanClaimReward());
    // The clock hasn't moved. The first claim took the seventh prize, and this one takes the first
    // of the next week although CanClaimReward is already false, which leaves one week done and
    // one prize received.
    ClaimDailyReward();
    EXPECT_EQ(Prefs().GetInt("weekly_reward_progress"), 1);
    EXPECT_EQ(Prefs().GetInt("received_progress"), 1);
}

TEST_F(EventsTest, ADailyPrizeLeftInThePopUpAtQuitIsOfferedAgain) {
    DailyRewardController::Spawn();
    Run(0.6f);
    TapNode("Claim");
    // The pop-up is still unclaimed here, so the prize has been neither paid nor counted.
    Restart();
    EXPECT_TRUE(DailyRewardController::CanClaimReward());
    EXPECT_EQ(Prefs().GetInt("received_progress"), 0);
}

TEST_F(EventsTest, APassPaysEveryRewardOnceAndEndsWithTheChest) {
    for (const Pass* pass : {&kEventPass, &kChristmasNight}) {
        Prefs().SetInt(pass->pointsKey, 1000);
        pass->UnlockReachedTiers();
        // Points alone don't open the gold side; it stays shut until the pack is bought, even for
        // a tier that has been reached.
        EXPECT_FALSE(pass->CanClaim(Pass::Side::Gold, 0));
        Prefs().SetInt(pass->buyPackKey, 1);

        auto expected = Holdings();
        for (int tier = 0; tier < PassData::kTiers; ++tier) {
            for (const Pass::Side side : {Pass::Side::Free, Pass::Side::Gold}) {
                for (const Items& reward : pass->Rewards(side, tier)) {
                    EXPECT_NE(reward.itemId, 0) << tier;
                    Credit(expected, reward);
                }
                // The tally was credited once, so a second claim that paid would show. Unlocking
                // again after each claim must not reopen the tier either.
                for (int attempt = 0; attempt < 2; ++attempt) {
                    pass->Claim(side, tier, [] {});
                    TakeReward();
                    pass->UnlockReachedTiers();
                }
            }
        }
        EXPECT_EQ(Holdings(), expected);
        EXPECT_TRUE(Data().HasUnlockCustomerSkin(pass->skinId));
        // With every tier claimed on both sides the pass still waits for its chest.
        EXPECT_FALSE(pass->IsDone());

        pass->Claim(Pass::Side::Gold, Pass::kChest, [] {});
        TakeReward();
        // The tally holds the rubies from the tiers, so the difference is what the chest alone
        // paid.
        EXPECT_THAT(Data().Ruby() - expected[RewardId::kRuby], testing::AllOf(testing::Ge(50), testing::Le(400)));
        EXPECT_TRUE(pass->IsDone());
    }
}

TEST_F(EventsTest, ABadTableMakesItsEventInactive) {
    // One table is not JSON, one is active but has no tiers, and one has a text for a number. Each
    // is to give a single error and no active event.
    for (const char* table : {"{broken", R"({"active": true, "ItemEventPass": []})", R"({"level": "two"})"}) {
        SetRemote("event_pass_all_data", table);
        EventPassDataController::LoadDefaultEventPassData();
        EXPECT_FALSE(EventPassDataController::GetActiveEvent()) << table;
        EXPECT_EQ(errors.Take().size(), 1u) << table;
    }
}

TEST_F(EventsTest, AnUnknownRewardNameGrantsNothingAndCountsAsClaimed) {
    Prefs().SetInt(kEventPass.pointsKey, 1000);
    kEventPass.UnlockReachedTiers();
    const auto before = Holdings();
    int tier = 0;
    for (const char* name : {"Moon Dust", "Avatar CN"}) {  // The second is Collect Heart's alone.
        // The index goes up before it is used, so the names land in tiers 1 and 2, both already
        // unlocked.
        App().Shared<EventPassData>().tiers[++tier].itemFree.items = {{name, 5}};
        const RewardOffer offer = OfferOf(kEventPass.Rewards(Pass::Side::Free, tier));
        EXPECT_TRUE(offer.items.empty()) << name;
        kEventPass.Claim(Pass::Side::Free, tier, [] {});
        TakeReward();
        EXPECT_EQ(Holdings(), before) << name;
        // Counting as claimed keeps a tier whose reward cannot be paid from being offered again
        // and again.
        EXPECT_EQ(kEventPass.StatusOf(Pass::Side::Free, tier), Pass::kClaimed) << name;
    }
}

TEST_F(EventsTest, AHeartCellPaysItsNumberOnlyWhenReachedAndUnclaimed) {
    auto& tiers = App().Shared<CollectHeartData>().ItemCollectHeart;
    tiers[1].item.items = {{"Instant", 4}};
    const auto& cell = ItemCollectHeartController::AddTo(ui::FrontScene().AddCanvas("Track"), 1);
    cell.Highlight();  // As is the tier being filled, which is not reached.
    const int before = Data().GetItemQuantity(ItemType::Instant_Cook);
    const int needed = tiers[1].ticketRequire;
    // The turns build on each other and the amount is counted from the start: one heart short pays
    // nothing, the exact number pays 4, and a second try leaves the total at 4.
    for (const auto& [hearts, paid] : {std::pair{needed - 1, 0}, {needed, 4}, {needed, 4}}) {
        Prefs().SetInt("ch_CountLevelPlay", hearts);
        cell.BTN_Claim_Vip_Reward();
        // A refused claim may open no pop-up, so here its absence is allowed.
        if (auto* popUp = Find<RewardPanelController>()) popUp->OnClickClaim();
        Run(0.5f);
        EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), before + paid) << hearts;
    }
}

TEST_F(EventsTest, AShortLadderOrARowOutOfRangeGrantsNothing) {
    Win(1, 3);
    services->AdCards().ForceOutcome(platform::CardAdMediation::Outcome::Reward);
    Data().adsRewardData.AdsReward.assign(7, {RewardId::kGold, 10});
    Prefs().SetInt("ads_reward_day", DayOfYear(LocalNow()));
    // Row, prizes received in it, and gold expected. The results fit rows of five counted from
    // zero: 1 * 5 + 1 = 6 is the last of the seven entries, and 1 * 5 + 2 = 7 is past the end.
    // Rows 3, 9 and -1 lie outside altogether.
    const std::array<int, 3> cases[] = {{1, 1, 10}, {1, 2, 0}, {3, 0, 0}, {9, 0, 0}, {-1, 0, 0}};
    for (const auto& [row, received, paid] : cases) {
        Prefs().SetInt("ads_reward_progress", row);
        Prefs().SetInt("received_ads_progress", received);
        // The turn before left a cooldown running, which has to be cleared for the next video and
        // for the check below to mean anything.
        Data().SetVideoRewardDurationRelax(0);
        const int gold = Data().Gold();
        auto& panel = OpenPanel<AdsRewardController>("AdsRewardPanel");
        Run(1);
        panel.OnClickClaim();
        Run(1);
        if (auto* popUp = Find<RewardPanelController>()) popUp->OnClickClaim();
        Run(1);
        // A running cooldown proves that the video was watched, so a payment of 0 comes from the
        // ladder and not from a missing video.
        EXPECT_GT(AdsRewardController::CooldownLeft(), 0) << "no video was watched in row " << row;
        EXPECT_EQ(Data().Gold(), gold + paid) << row;
        // The progress moves by one when something was paid and otherwise stays, so an empty place
        // is not counted as received.
        EXPECT_EQ(Prefs().GetInt("received_ads_progress"), received + (paid > 0)) << row;
    }
}

TEST_F(EventsTest, TheFreeCoinPanelPaysItsCurrencyForAWatchedVideo) {
    using Currency = FreeCoinPanelController::Currency;
    Win(1, 3);
    services->AdCards().ForceOutcome(platform::CardAdMediation::Outcome::Reward);
    auto expected = Holdings();
    for (const Currency currency : {Currency::Gold, Currency::Ruby}) {
        OpenPanel<FreeCoinPanelController>("FreeCoinPanel", 250, currency);
        Run(1);
        TapNode("Watch");
        Run(1);
        TapNode("Claim");
        // The tally runs on from gold to rubies, so the second check would also catch gold paid
        // again.
        expected[currency == Currency::Gold ? RewardId::kGold : RewardId::kRuby] += 250;
        EXPECT_EQ(Holdings(), expected);
    }
}

TEST_F(EventsTest, ChristmasKeepsToItsDates) {
    Win(1, 12);
    ChristmasCalendarDataController::LoadDefaultChristmasCalendarData();
    // For each day, whether the packs are on and whether the look is worn. The spans overlap but
    // differ: the packs run from 27 November to 5 January, the look from 1 December to 6 January,
    // both across the new year.
    const std::tuple<const char*, bool, bool> days[] = {
        {"2026-11-26", false, false}, {"2026-11-27", true, false}, {"2026-12-01", true, true},
        {"2027-01-05", true, true},   {"2027-01-06", false, true}, {"2027-01-07", false, false},
    };
    for (const auto& [day, hasPacks, hasLook] : days) {
        clock.Set(fmt::format("{}T12:00:00Z", day));
        EXPECT_EQ(ChristmasEventController::IsEventActive(), hasPacks) << day;
        EXPECT_EQ(ChristmasCalendarDataController::IsSkinWorn(), hasLook) << day;
    }
}

TEST(LuckySpin, ADrawFallsOnItsSlot) {
    const LuckySpinItem slots[] = {{50}, {30}, {15}};
    // The weights add up to 50, 80 and 95, and a draw equal to a sum still belongs to the slot
    // that ends there: 50 gives the first, 50.5 the second. Beyond 95 the last slot takes the
    // rest.
    const std::pair<float, int> draws[] = {{0, 0}, {50, 0}, {50.5f, 1}, {80, 1}, {95, 2}, {100, 2}};
    // Compares addresses, so Pick has to return the slot itself and not a copy.
    for (const auto& [draw, slot] : draws) EXPECT_EQ(&LuckySpinItem::Pick(slots, draw), &slots[slot]) << draw;
}

TEST(TrackProgress, CountsWithinTheNextTier) {
    // Points, tiers reached, and the fill of the next tier with its size. At 7 the tiers at 2 and
    // 5 are reached, leaving 7 - 5 = 2 of 9 - 5 = 4. Past the last tier the bar stays full, at 4
    // of 4.
    const std::array<int, 4> cases[] = {{0, 0, 0, 2}, {2, 1, 0, 3}, {7, 2, 2, 4}, {9, 3, 4, 4}, {50, 3, 4, 4}};
    for (const auto& expected : cases) {
        const TrackProgress progress({2, 5, 9}, expected[0]);
        EXPECT_EQ((std::array{expected[0], progress.reached, progress.fillNow, progress.fillMax}), expected);
    }
}

using TimeLeftTest = support::EngineFixture;

TEST_F(TimeLeftTest, ShowsItsLargestUnitsAndDaysAsEveryTimerDoes) {
    EXPECT_EQ(TimeLeft(90061).Brief(), " " + ui::FormatTimeLeft(90061));
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; from a day up both forms leave out
    // the minutes and seconds.
    EXPECT_EQ(TimeLeft(90061).Brief(), " 1d 1h");
    EXPECT_EQ(TimeLeft(90061).Full(), " 1d 1h");
    EXPECT_EQ(TimeLeft(86399).Full(), " 23h59m59s");
    EXPECT_EQ(TimeLeft(3725).Full(), " 01h02m05s");
    // A time already past counts as zero, so no minus sign is shown.
    EXPECT_EQ(TimeLeft(-5).Brief(), " 00m 00s");
}

}  // namespace
}  // namespace game
