/*
 * Plays whole levels up to their result and checks what ends them, what it costs to go on, and
 * what reaches the save. The helpers of LevelLoop shorten a level to one second, so a win or a
 * loss comes almost at once. Tests then press the buttons of the panels and compare gold, rubies,
 * energy and items with exact amounts. Several call the same click handler twice in a row, since a
 * second tap must not spend or commit again. EventLevel reuses the helpers for an event chapter,
 * which has result panels and a save of its own.
 */
#include "engine/scene/SceneManager.h"
#include "game/config/ItemType.h"
#include "game/data/EventDataController.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/offers/BuyOrWatchAdsItemPanel.h"
#include "game/level/offers/EndGameItemPanel.h"
#include "game/level/panels/LosePanelController.h"
#include "game/level/panels/PausePanelController.h"
#include "game/level/panels/WinPanelController.h"
#include "platform/desktop/CardAdMediation.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using Outcome = platform::CardAdMediation::Outcome;

class LevelLoop : public support::LevelFixture {
protected:
    // Uses up the free claim of the three items that offers deal in, so a test has to pay with
    // rubies, a video or an owned item. Ads start out as None, and a test that needs one forces
    // its own outcome.
    LevelLoop() {
        for (const int item : {ItemType::Add_Customers, ItemType::Add_Seconds, ItemType::Second_Chance})
            Data().ClaimFree(item);
        services->AdCards().ForceOutcome(Outcome::None);
    }

    // Type and amount are set together because the number counts seconds only under
    // LimitCode::Seconds.
    void LimitTo(int seconds) {
        level.limitType.assign(3, LimitCode::Seconds);
        level.limit.assign(3, seconds);
    }

    // The objective is 100 gold, so the default of 150 wins as soon as the single second is over.
    // Waits for the Continue button, so callers can use the panel at once.
    void PlayToWinPanel(int gold = 150) {
        LimitTo(1);
        Start();
        Game().IncreaseGold(gold, false);
        RunUntilShown("Continue");
    }

    // Without any gold the level fails when its second is over. The offer to continue comes first,
    // and closing it is what brings up the lose panel.
    void PlayToLoss(const std::string& scene = "Restaurant1") {
        LimitTo(1);
        Start(scene);
        RunUntilShown("ContinueOffer");
        TapNode("Close");
    }

    // Gives every item the same early unlock, so boosters and puddings can be used in a save
    // without the wins they normally need.
    void UnlockAllItems() {
        for (ItemData& item : Data().itemsData.items) item.unlock = "1_1";
    }

    void RunUntilMenu() {
        RunUntil([] { return Scenes().ActiveSceneName() == "MainMenu"; });
    }
};

TEST_F(LevelLoop, PlayGoesOnAfterTheObjectiveAndTheWinIsCommittedOnce) {
    LimitTo(20);
    Data().SetEnergy(2);
    Start();
    Game().IncreaseGold(120, false);
    Run(22);
    EXPECT_TRUE(Game().isPlaying);
    RunUntilShown("WinPanel");
    EXPECT_EQ(Levels().collectedGold, 120);
    EXPECT_EQ(Data().Energy(), 3);
    // Gold and energy are already settled when the panel shows, but the level itself still counts
    // as not won; that waits for Continue.
    EXPECT_EQ(level.State(), 0);

    Find<WinPanelController>()->OnClickContinue();
    Find<WinPanelController>()->OnClickContinue();
    RunUntilMenu();
    // The state is read after a restart, so it has to come from the save. A value of 1 also shows
    // that the second click added nothing.
    Restart();
    EXPECT_EQ(level.State(), 1);
}

TEST_F(LevelLoop, TheRewardFollowsTheObjective) {
    for (const auto& [objective, gold] :
         {std::pair{ObjectiveCode::Gold, 47}, {ObjectiveCode::Hearts, 160}, {ObjectiveCode::Dishes, 165}}) {
        level.objectiveType.assign(3, objective);
        Start();
        Game().IncreaseGold(7, false);
        Game().IncreaseGold(40, true);
        Game().totalHeart = 12;
        Game().servedFoods.assign(25, kCoffee);
        // With a gold objective the reward is the gold earned, 7 + 40 = 47. The same play pays 160
        // or 165 under the other two objectives, whatever gold came in.
        EXPECT_EQ(Game().GetGoldsReward(), gold);
    }
}

TEST_F(LevelLoop, ThereAreThreeContinuesAndADoubleTapSpendsOne) {
    LimitTo(1);
    Data().SetRuby(100);
    Start();
    for (int offer = 0; offer < 3; ++offer) {
        RunUntilShown("ContinueOffer");
        EXPECT_EQ(Time::Scale(), 0);
        Find<BuyOrWatchAdsItemPanel>()->OnClickBuyAndUseItem();
        Find<BuyOrWatchAdsItemPanel>()->OnClickBuyAndUseItem();
        // The limit had run out, so one purchase gives 20 seconds; a second one from the double
        // tap would show as 40.
        EXPECT_EQ(Game().LimitLeft(), 20);
        Run(1);
    }
    // When the time runs out for the fourth time, the lose panel follows and no offer can extend
    // the level. The ruby count below confirms exactly three purchases.
    RunUntilShown("LosePanel");
    EXPECT_EQ(Data().Ruby(), 100 - 3 * Data().GetItemUnitPrice(ItemType::Add_Seconds));
    EXPECT_EQ(Prefs().GetInt("1.61"), 1);
}

TEST_F(LevelLoop, AnOfferStaysUntilItIsPaidFor) {
    Data().SetRuby(0);
    services->AdCards().ForceOutcome(Outcome::Skip);
    Start();
    RunUntilShown("ContinueOffer");
    // With no rubies, Buy leads to the ruby shop and leaves the offer open beneath it.
    TapNode("Buy");
    EXPECT_TRUE(FindNode("BuyRubyPanel"));
    PressBack();
    TapNode("Watch");
    // A skipped video grants nothing, so the game must still be waiting at the offer after three
    // seconds.
    Run(3);
    EXPECT_TRUE(Game().waiting);

    services->AdCards().ForceOutcome(Outcome::Reward);
    TapNode("Watch");
    EXPECT_TRUE(Game().isPlaying);
    // This test keeps the fixture's own limit, and the rewarded video extends it by one, not by
    // the 20 seconds of a timed level.
    EXPECT_EQ(Game().LimitLeft(), 1);
    RunUntil([] { return Game().totalServerCustomer == 4; });
}

TEST_F(LevelLoop, TheBackKeyOpensNoPauseOverAnOfferAndLeavesTheGameFrozen) {
    LimitTo(1);
    Start();
    RunUntilShown("ContinueOffer");
    PressBack();
    Step(30);
    EXPECT_FALSE(FindNode("PausePanel"));
    EXPECT_TRUE(FindNode("ContinueOffer"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Game().waiting);
}

TEST_F(LevelLoop, ThePlainOfferUsesAnOwnedItem) {
    LimitTo(30);
    Data().AddItem(ItemType::Add_Seconds, 2);
    Start();
    Game().itemPanel->UseItem(ItemType::Add_Seconds);
    TapNode("Use");
    // The owned item adds its 20 seconds to the 30 that are left, and one of the two is used up.
    EXPECT_EQ(Game().LimitLeft(), 50);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 1);
}

TEST_F(LevelLoop, TheSecondChanceRestoresBurnedFoodEvenWithTheObjectiveMet) {
    LimitTo(60);
    level.conditionType.assign(3, ConditionCode::NoBurn);
    Data().AddItem(ItemType::Second_Chance, 1);
    Start();
    // The gold objective is met from here on, so what stops play below can only be the burned
    // bread breaking the NoBurn condition.
    Game().IncreaseGold(100, false);
    TapNode("Bread");
    RunUntilShown("ContinueOffer");
    TapNode("Use");
    // The toast goes back from burned to done, so it can still be served.
    EXPECT_EQ(FindNode("Toaster1")->Get<Machine>()->state, MachineStates::Completed);
    EXPECT_TRUE(Game().isPlaying);
}

TEST_F(LevelLoop, TheSecondChanceRefillsOnlyThoseWhoWait) {
    level.conditionType.assign(3, ConditionCode::NoUnserved);
    level.customerIntervals.assign(3, 60);
    Data().AddItem(ItemType::Second_Chance, 1);
    Start();
    const CustomerController& waiting = Seat(0, {kCoffee}, 0.5f);
    // This guest runs out of patience first and breaks the NoUnserved condition, while the one
    // spawned below is still walking in.
    Seat(1, {kToast}, 0.2f);
    Customers().SpawnGuest({.seat = 2, .from = 30, .foodOrders = {kToast}});
    RunUntilShown("ContinueOffer");
    TapNode("Use");
    EXPECT_GT(waiting.Patience(), 0.9f);
    EXPECT_FALSE(Customers().CheckFood(kToast)) << "one is leaving and the other has not sat down";
    // The guest already lost no longer counts against the condition; otherwise the level would
    // fail again at once.
    EXPECT_TRUE(Game().CheckGameCondition());
}

TEST_F(LevelLoop, BoostersChosenOnPauseAreSpentOnce) {
    UnlockAllItems();
    Data().AddItem(ItemType::Double_Coin, 2);
    Data().AddItem(ItemType::Instant_Cook, 2);
    Start();
    TapNode("Pause");
    // The second tap on Booster120000 takes the choice back, so only Booster110000 is spent on
    // Continue.
    for (const char* booster : {"Booster110000", "Booster120000", "Booster120000"}) TapNode(booster);
    Game().pausePanel->OnClickContinue();
    Game().pausePanel->OnClickContinue();
    Run(0.5f);
    TapNode("Pause");
    // The booster is already active, so choosing it in a second pause must not take another from
    // the stock.
    TapNode("Booster110000");
    TapNode("Continue");
    EXPECT_EQ(Levels().items, std::vector{ItemType::Double_Coin});
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelLoop, LeavingTheApplicationPausesALevelButNotItsResult) {
    Start();
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_TRUE(Game().pausePanel->IsOpen());
    PlayToWinPanel();
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_FALSE(Game().pausePanel->IsOpen());
}

TEST_F(LevelLoop, APuddingBoughtInPlayStopsTheClockAndRunsOutOnRealTime) {
    UnlockAllItems();
    // The rubies cover exactly one purchase, so the balance must end at zero.
    Data().SetRuby(Data().GetItemCost(ItemType::Pudding));
    LimitTo(60);
    Start();
    const CustomerController& customer = Seat(0, {kToast}, 0.3f);
    Run(4);
    TapNode("Pudding");
    TapNode("Buy");
    const float playTime = Game().playTime;
    Run(4);
    EXPECT_EQ(Game().playTime, playTime);
    EXPECT_EQ(customer.Patience(), 1);
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 2);
    TapNode("Pause");
    // Pausing stops game time, so the pudding can run out during these five seconds only if it is
    // timed on real time.
    Run(5);
    EXPECT_FALSE(Game().isPuddingActive);
}

TEST_F(LevelLoop, AVideoDoublesTheGold) {
    Win(1, 5);
    services->AdCards().ForceOutcome(Outcome::Reward);
    PlayToWinPanel(150);
    TapNode("DoubleGold");
    EXPECT_EQ(Levels().collectedGold, 300);
    // The button disappears after doubling 150 to 300, so the same win cannot be doubled again.
    EXPECT_FALSE(FindNode("DoubleGold"));
}

TEST_F(LevelLoop, WinsFillThePiggyBankAndStartItsOfferOnce) {
    Win(1, 6, 2);
    Data().SetPbRuby(80);
    PlayToWinPanel();
    EXPECT_EQ(Data().PbRuby(), 104);
    // The first win adds 24 rubies, 80 to 104, which does not fill the bank yet. The second fills
    // it and starts an offer of 7200 seconds, two hours.
    EXPECT_EQ(Prefs().GetInt("has_full_pb"), 0);
    PlayToWinPanel();
    EXPECT_TRUE(Data().IsFullPB());
    EXPECT_EQ(Data().PbTimeDuration(), 7200);
    const double stamp = Data().PbTimeStamp();
    PlayToWinPanel();
    // A further win with a full bank must leave the starting time as it was, or the offer would
    // never end for someone who keeps winning.
    EXPECT_EQ(Data().PbTimeStamp(), stamp);
}

TEST_F(LevelLoop, ReplayCostsOneEnergyAndNeedsOne) {
    Data().SetEnergy(1);
    PlayToLoss();
    Find<LosePanelController>()->OnClickReplay();
    // The extra energy makes the second click affordable, so only the guard against double taps
    // can stop it. Had it been charged too, the count below would be 0.
    Data().SetEnergy(Data().Energy() + 1);
    Find<LosePanelController>()->OnClickReplay();
    EXPECT_EQ(Data().Energy(), 1);
    RunUntilShown("GoalBanner");

    RunUntilShown("ContinueOffer");
    TapNode("Close");
    Data().SetEnergy(0);
    TapNode("Replay");
    Run(2);
    EXPECT_TRUE(FindNode("LosePanel"));
}

TEST_F(LevelLoop, TheLosePanelsHintSpeaksOfWhatTheUpgradeButtonBeneathItOffers) {
    // A word that the button's label and the hint share in each language, where the hint speaks of upgrades.
    const std::pair<const char*, const char*> cases[] = {{"EN", "pgrade"},   {"FR", "mélior"},     {"ID", "ingkat"},
                                                         {"DE", "erbesser"}, {"ES", "ejor"},       {"IT", "iglior"},
                                                         {"CN", "升级"},     {"KR", "업그레이드"}, {"JP", "強化"},
                                                         {"RU", "лучш"},     {"PT", "elhor"},      {"VN", "âng cấp"}};
    // A language added without a row in the table makes this fail.
    EXPECT_EQ(std::size(cases), Localization::Languages().size());
    for (const auto& [language, word] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        // The fragments leave out the first letter where its case could differ: "pgrade" matches
        // both "Upgrade" and "upgrade".
        EXPECT_THAT(Localization::Get("common.upgrade"), testing::HasSubstr(word)) << language;
        EXPECT_THAT(Localization::Get("lose.hint"), testing::HasSubstr(word)) << language;
    }
    Localization::SetLanguage("EN");
}

class EventLevel : public LevelLoop {
protected:
    // Set in the constructor, so the level already belongs to the event chapter when a test or a
    // helper starts it.
    EventLevel() {
        level.chapter = 51;
        level.id = 1;
    }
};

TEST_F(EventLevel, IsWonAsSoonAsThePanelOpensAndPaysNothing) {
    Start("Restaurant51");
    Game().OnClickCompleteLevel();
    RunUntilShown("EventWinPanel");
    EXPECT_EQ(Levels().collectedGold, 0);
    // Nothing was clicked on the panel, so the win found after the restart was saved as the panel
    // opened, unlike in an ordinary level.
    Restart();
    EXPECT_EQ(EventDataController::instance->GetLevelState(51, 1), 1);
}

TEST_F(EventLevel, ReplayShowsAnAdUnlessAdsAreRemoved) {
    for (const int removed : {1, 0}) {
        services->AdCards().ForceOutcome(Outcome::Card);
        Data().SetRemoveAds(removed);
        PlayToLoss("Restaurant51");
        TapNode("Replay");
        Run(2);
        // With ads removed the replay goes ahead and the panel is gone; otherwise the ad card
        // holds it up and the panel is still there after two seconds.
        EXPECT_EQ(FindNode("EventLosePanel") == nullptr, removed == 1);
    }
}

}  // namespace
}  // namespace game
