/*
 * Buys from the shop's offers and compares what the player owns before and after with what the
 * offer showed. Most tests take a snapshot of the goods, press the offer's button or call its
 * handler, and look at the difference. The others cover when offers appear: sale windows, rests
 * between panels, holiday cards, countdown texts and the piggy bank. Time stamps are kept in the
 * preferences, so a test moves an offer in time by writing a stamp or by moving the clock.
 */
#include "game/config/ItemType.h"
#include "game/config/PlayerClassifyController.h"
#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/IAPSilentProcesser.h"
#include "game/shop/ShopController.h"
#include "game/shop/holidays/HolidayPack.h"
#include "game/shop/holidays/HolidayPackController.h"
#include "game/shop/holidays/HolidayPackPanelController.h"
#include "game/shop/packs/PackPanelController.h"
#include "game/shop/packs/PacksLogicController.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "game/shop/packs/StarterPackController.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/shop/tiles/BuyRubyBtnController.h"
#include "support/AnalyticsProbe.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

constexpr double kHour = 3600;

/// Amounts by reward id. Unlimited energy is in minutes.
using Goods = std::map<int, int>;

class ShopTest : public support::GameFixture {
protected:
    // A snapshot of gold, rubies, unlimited energy and every item, under the same ids that the
    // reward cells are matched to.
    static Goods Owned() {
        Goods goods{{RewardId::kGold, Data().Gold()},
                    {RewardId::kRuby, Data().Ruby()},
                    {RewardId::kUnlimitedEnergy, Data().UnlimitedEnergyDuration() / 60}};
        for (const int id : Data().GetAllItemIds()) goods[id] = Data().GetItemQuantity(id);
        return goods;
    }

    // Holds only what changed, and a loss shows as a negative amount. Comparing with empty goods
    // therefore proves that nothing changed at all. The snapshot must come from Owned, since an
    // unknown id throws.
    static Goods GainedSince(const Goods& before) {
        Goods gained;
        for (const auto& [id, amount] : Owned()) {
            if (amount != before.at(id)) gained[id] = amount - before.at(id);
        }
        return gained;
    }

    /// Reads the pictures and numbers of the reward cells under a node, as a player would.
    static Goods Shown(const Node& tile) {
        Goods goods;
        for (const auto& cell : FindAll<ui::RewardCell>()) {
            if (!cell->GetNode().IsWithin(tile)) continue;
            const std::string words = cell->Amount().Words();
            // An amount may be written with an x in front, which is skipped. Reading stops at the
            // first character that is not a digit, so a unit after the number does no harm.
            const int amount = std::stoi(words.substr(words.starts_with('x') ? 1 : 0));
            for (const auto& owned : Owned()) {
                // The cell does not tell its reward id, so the id is found by its picture. The
                // amount is passed in because the picture can depend on it.
                const Sprite* picture = GetSprite(ItemLook(owned.first).Picture(amount));
                // Added up, not assigned, as two cells of one offer can show the same reward.
                if (cell->Picture().GetSprite() == picture) goods[owned.first] += amount;
            }
        }
        return goods;
    }

    // Each tile has a button of the same name, so the search is limited to the given tile. Finding
    // none throws, which fails the test at once.
    static Button& TakeButton(const Node& tile) {
        for (const auto& button : FindAll<Button>()) {
            if (button->GetNode().Name() == "Take" && button->GetNode().IsWithin(tile)) return *button;
        }
        throw std::runtime_error("no button");
    }

    static Panel& OpenHoliday(const Holiday& holiday) {
        holiday.StartDeadline();
        return OpenPanel<HolidayPackPanelController>("Holiday", holiday, nullptr);
    }

    // Gives the stamp of a moment this many hours ago, as a float because the preferences store
    // stamps that way.
    static float Ago(double hours) { return static_cast<float>(DataController::UtcStamp() - hours * kHour); }

    // The id is the short form, such as pack1; ProductId turns it into the full product id.
    struct Offer {
        std::string id;
        std::function<Panel&()> open;
        /// The tile's node, for an offer that is not a whole panel.
        std::string tile;
    };

    void ExpectPaysWhatItShows(const Offer& offer) {
        SCOPED_TRACE(offer.id);
        // Cleared first, so that the value of 1 at the end can only come from this purchase.
        Data().SetRemoveAds(0);
        Panel& panel = offer.open();
        const Node& tile = offer.tile.empty() ? panel.GetNode() : *FindNode(offer.tile);
        // The cells are read before the purchase, since buying may close the panel or change the
        // tile.
        const Goods shown = Shown(tile);
        const Goods before = Owned();
        Button& take = TakeButton(tile);
        take.clicked.Emit();
        // A panel that its offer has closed must not pay a second tap.
        if (!panel.IsOpen()) take.clicked.Emit();
        panel.Close();
        EXPECT_EQ(Data().idIAP, ProductId(offer.id));
        EXPECT_EQ(UIController::StackLenght(), 0);

        // Loading the save again drops whatever was only in memory. The gain below counts only if
        // the purchase was written to disk.
        Data().LoadLocalData();
        // Removing the ads is the one offer without reward cells. For the others an empty result
        // would mean that the cells were misread, and an offer that paid nothing would then pass
        // unnoticed.
        EXPECT_EQ(shown.empty(), offer.id == "removeads");
        EXPECT_EQ(GainedSince(before), shown);
        EXPECT_EQ(Data().RemoveAds(), 1);
        // The nodes have to be gone before the next offer, which finds its tile by name and could
        // otherwise meet the old one.
        panel.GetNode().Destroy();
        Step();
    }
};

TEST_F(ShopTest, EveryOfferPutsWhatItShowsInTheSave) {
    const auto packages = []() -> Panel& { return ShopController::OpenShopPanel(ShopController::kPackagesTab); };
    const auto bundles = []() -> Panel& {
        ShopController& shop = ShopController::OpenShopPanel(ShopController::kRubiesTab);
        shop.OnShowMore();
        return shop;
    };
    const auto small = []() -> Panel& { return OpenPanel<GamePlayBuyRuby>("Small"); };
    // An offer can be sold in more than one place. The small shop and the packages tab both have
    // pack1, and each has to pay by itself.
    std::vector<Offer> offers{{"removeads", packages, "RemoveAds"},
                              {"ruby_noads", bundles, "NoAdsBundle"},
                              {"ruby2", small, "Bundle"},
                              {"pack1", small, "Package1"},
                              {"preorder", []() -> Panel& { return OpenPanel<PreOrderGiftController>("Gift"); }},
                              {"starterpack", []() -> Panel& {
                                   StarterPackController::StartOffer();
                                   return *Find<Panel>();
                               }}};
    for (int n = 1; n <= 4; ++n) offers.push_back({fmt::format("pack{}", n), packages, fmt::format("Package{}", n)});
    for (int n = 1; n <= 7; ++n) offers.push_back({fmt::format("ruby{}", n), bundles, fmt::format("Bundle{}", n)});
    // One number runs through all pairs of slot and level: the quotient is the slot and the
    // remainder the level, so n = kLevels gives slot 1 at level 0.
    for (int n = 0; n < SalePack::kSlots * SalePack::kLevels; ++n) {
        const SalePack sale{n / SalePack::kLevels, n % SalePack::kLevels};
        // Cuts off the prefix that ProductId puts in front, as the check adds it again.
        offers.push_back({sale.Id().substr(ProductId("").size()),
                          [sale]() -> Panel& { return OpenPanel<PackPanelController>("Sale", sale); }});
    }
    for (const Holiday& holiday : Holiday::All()) {
        for (int card = 1; card <= Holiday::kCards; ++card) {
            offers.push_back({fmt::format("{}{}", holiday.code, card),
                              [&holiday]() -> Panel& { return OpenHoliday(holiday); }, fmt::format("Card{}", card)});
        }
    }
    for (const Offer& offer : offers) ExpectPaysWhatItShows(offer);
}

TEST_F(ShopTest, ARemoteTableReplacesTheShippedOneAndShortRowsPayWhatTheyHave) {
    // The first row differs only in its capitals and must not match. Of the two rows with the same
    // id the first one counts, so 7 rubies are paid and not 9. It names two items but a single
    // amount, so the first item gets 4 and the second nothing.
    SetRemote("iap_packs", R"({"packs": [
        {"id": "com.wendro.game.brinehall.ES1", "rubyAmount": 1},
        {"id": "com.wendro.game.brinehall.es1", "rubyAmount": 7, "itemIds": [100000, 110000], "itemAmounts": [4]},
        {"id": "com.wendro.game.brinehall.es1", "rubyAmount": 9}]})");
    // The remote table has no pack1, and its shipped amount does not fill the gap.
    EXPECT_EQ(IAPPackHelper::GetPackRubyAmount(ProductId("pack1")), 0);
    Goods before = Owned();
    OpenHoliday(Holiday::All()[0]);
    TakeButton(*FindNode("Card1")).clicked.Emit();
    EXPECT_EQ(GainedSince(before), (Goods{{RewardId::kRuby, 7}, {ItemType::Anti_OverCook, 4}}));

    // A grant by id goes by the shipped table all the same.
    before = Owned();
    IAPSilentProcesser::ProcessPurchase(ProductId("ruby3"));
    EXPECT_EQ(GainedSince(before), (Goods{{RewardId::kRuby, 110}}));
}

TEST_F(ShopTest, ThePreOrderPackIsPaidByItsPanelAlone) {
    const Goods before = Owned();
    // The silent grant must leave this pack alone, or it would be paid twice once the panel pays
    // it too.
    IAPSilentProcesser::ProcessPurchase(PreOrderGiftController::PackId());
    EXPECT_EQ(GainedSince(before), Goods{});
    OpenPanel<PreOrderGiftController>("Gift").OnHide();
    // The flag stands at 1 after the panel was hidden without buying, and goes to 0 with the
    // purchase.
    EXPECT_EQ(Prefs().GetInt("PRE_ORDER_PACK"), 1);
    OpenPanel<PreOrderGiftController>("Gift").OnClickBuy();
    EXPECT_EQ(Prefs().GetInt("PRE_ORDER_PACK"), 0);
    EXPECT_EQ(GainedSince(before).at(RewardId::kRuby), 50);
}

TEST_F(ShopTest, LaterHolidayCardsTakeThePlacesOfTakenOnes) {
    const Holiday& holiday = Holiday::All()[0];
    // Each digit stands for one card, with 1 for taken. The first place holds card 1 and then card
    // 3, the second card 2 and then card 4. So 1000 gives 3 and 2, and 1110 leaves only card 4
    // because both cards of the first place are gone.
    const std::pair<std::string, std::vector<int>> cases[] = {{"0011", {1, 2}}, {"0100", {1, 4}}, {"0101", {1}},
                                                              {"1000", {3, 2}}, {"1010", {2}},    {"1100", {3, 4}},
                                                              {"1110", {4}},    {"1111", {}}};
    for (const auto& [flags, cards] : cases) {
        for (int card = 1; card <= Holiday::kCards; ++card) Prefs().SetInt(holiday.CardId(card), flags[card - 1] - '0');
        EXPECT_EQ(holiday.CardsOnOffer(), cards) << flags;
    }
}

TEST_F(ShopTest, ACardThatWasTakenIsRefused) {
    const Holiday& holiday = Holiday::All()[0];
    OpenHoliday(holiday);
    // Marked as taken only after the panel has opened, so the tile is still there. The purchase
    // itself has to notice and refuse.
    Prefs().SetInt(holiday.CardId(1), 1);
    const Goods before = Owned();
    FindNode("Card1")->Get<HolidayPack>()->OnClickBuy();
    EXPECT_EQ(GainedSince(before), Goods{});
}

TEST_F(ShopTest, TheEventPassIsNotOfferedOnceItHasEnded) {
    Prefs().SetInt("HasShowEventPass", 1);
    for (const int ended : {0, 1}) {
        Prefs().SetInt("EP_Set_Active_False", ended);
        ShopController& shop = ShopController::OpenShopPanel(ShopController::kPackagesTab);
        EXPECT_EQ(FindNode("EventPassTile") == nullptr, ended == 1);
        shop.OnHide();
        // Gives the hidden shop time to leave, so that the next search cannot find the tile of the
        // first pass.
        Step(20);
    }
}

TEST_F(ShopTest, ATouchedSlotOffersOnlyItsOriginPack) {
    const SaleSchedule schedule(IAPPackHelper::ReadTable(), 2);
    const double start = DataController::UtcStamp();
    EXPECT_EQ(schedule.GetPackCycleTime(), 168 * kHour);
    // Marking this one pack shortens the cycle by 36 hours, from 168 to 132, and the visits below
    // go from step 0 straight to step 3.
    Prefs().SetInt(SalePack{2, 1}.Id(), 1);
    EXPECT_EQ(schedule.GetPackCycleTime(), 132 * kHour);
    // Each window starts at the visit that finds it, so the cycle comes round before the last one has ended.
    const std::pair<double, int> visits[] = {{0, 0}, {47, 0}, {49, 3}, {98, 4}, {123, 5}, {133, 0}};
    // The visits must be made in order of time, as each builds on the window found before. Step 0
    // still holds at 47 hours and is over at 49, and 133 hours lie past the cycle of 132, so it
    // begins again.
    for (const auto& [hours, step] : visits) EXPECT_EQ(schedule.FindOpenStep(start + hours * kHour), step) << hours;
}

TEST_F(ShopTest, OffersOpenByThemselvesOnlyAfterARest) {
    struct Case {
        double starterHours;
        double saleHours;
        int wins;
        bool isStarterTaken;
        bool gate;
        UIType opens;
    };
    // The hours count from each offer's last stamp. Thirteen hours are enough for the starter
    // panel without a win; at seven it takes three wins, and two open nothing. That row also keeps
    // the sale back, although its own thirteen hours are over, whereas a starter stamp of five
    // hours lets the sale open. Once the starter pack is taken, only the sale's own time matters:
    // thirteen hours open it and seven do not.
    constexpr Case kCases[] = {
        {13, 13, 0, false, true, UIType::StarterPackPanel},
        {7, 7, 3, false, true, UIType::StarterPackPanel},
        {13, 5, 3, false, false, UIType::StarterPackPanel},
        {7, 13, 2, false, false, UIType::none},
        {5, 13, 0, false, false, UIType::SalePackPanel},
        {13, 13, 0, true, false, UIType::SalePackPanel},
        {13, 7, 0, true, false, UIType::none},
    };
    Win(1, 7);
    Data().SetUserIapValue(1);
    Prefs().SetFloat("starter_pack", Ago(20));
    root->Add<StarterPackController>(*root);
    auto& logic = root->Add<PacksLogicController>(*root);
    for (const Case& test : kCases) {
        // The distance from the start of the table is the number of the row, which a failure then
        // reports.
        SCOPED_TRACE(&test - kCases);
        Prefs().SetFloat("starter_pack_timestamp", Ago(test.starterHours));
        Prefs().SetFloat("pack_timestamp", Ago(test.saleHours));
        Prefs().SetInt("has_buy_starter_pack", test.isStarterTaken);
        PlayerClassifyController::Instance().winCount = test.wins;
        EXPECT_EQ(PacksLogicController::CanOpenPackPanel(), test.gate);
        logic.CheckAndOpenPackPanel();
        EXPECT_EQ(UIController::GetCurrentUi(), test.opens);
        if (Panel* panel = Find<Panel>()) panel->Close();
        // Lets the closed panel go, so that the next row does not find it still on the stack.
        Step(40);
    }
}

TEST_F(ShopTest, ASaleWindowStampedAheadOfTheClockShowsNoMoreThanThePacksLifetime) {
    Win(1, 7);
    Data().SetUserIapValue(1);
    // The first visit stamps the sale window with the present time. This controller and its icon
    // are then destroyed, so that the icon found later belongs to the second one.
    root->AddChild("FirstVisit").Add<PacksLogicController>(*root);
    Step();
    FindNode("FirstVisit")->Destroy();
    FindNode("SaleIcon")->Destroy();
    Step();
    // The clock is set a month back, so that the window found on the first visit starts in a month.
    clock.Advance(-30 * 24 * kHour);
    root->Add<PacksLogicController>(*root);
    Step(2);
    const Text& countdown = *FindNode("SaleIcon")->GetInChildren<Text>();
    // The longest text allowed is the lifetime of the pack at step 0 for this player's level.
    // Counting from the stamp alone would add the thirty days by which the clock went back.
    const std::string longest = SaleTimeText(IAPPackHelper::GetPackLifeTime(
        SalePack::AtStep(PlayerClassifyController::Instance().GetPlayerClassifyLevel(), 0).Id()));
    EXPECT_EQ(countdown.Words(), longest);
}

TEST_F(ShopTest, TheStarterPanelWritesNothingAfterTheSeconds) {
    StarterPackController::StartOffer();
    const double deadline = StarterPackController::CurrentPhase().deadline;
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds. The half second is dropped, and no
    // letter follows the seconds. Below an hour the hours are left out.
    const std::pair<double, std::string> cases[] = {{3725.5, "Sale time left:1h 2m 5"}, {59.5, "Sale time left:0m 59"}};
    for (const auto& test : cases) {
        // Moves the clock to the moment when exactly this many seconds are left before the
        // deadline.
        clock.Advance(deadline - test.first - DataController::UtcStamp());
        Step();
        const auto texts = FindAll<Text>();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& text) { return text->Words() == test.second; }))
            << test.second;
    }
}

TEST_F(ShopTest, EachPiggyBankTakesItsWinsToFill) {
    // One number for each bank in turn. Breaking a full bank leads on to the next, so a pass
    // depends on those before it.
    for (const int expected : {5, 7, 8, 8, 10, 10, 11, 12, 12}) {
        int wins = 0;
        for (; !Data().IsFullPB(); ++wins) PiggyBank::Deposit(PiggyBank::RubiesPerWin());
        EXPECT_EQ(wins, expected);
        // What is in the purse and in the bank together must all be in the purse after the break.
        const int rubies = Data().Ruby() + Data().CurrentPbStorage();
        PiggyBank::Break();
        EXPECT_EQ(Data().Ruby(), rubies);

        // The least amount itself is enough to break the bank, and one ruby less is not.
        Data().SetPbRuby(PiggyBank::LeastToBreak());
        EXPECT_TRUE(PiggyBank::CanBreak());
        Data().SetPbRuby(PiggyBank::LeastToBreak() - 1);
        EXPECT_FALSE(PiggyBank::CanBreak());
        // Empties the bank, so that the next count of wins starts from zero.
        Data().SetPbRuby(0);
    }
}

using SmallRubyShopTest = support::LevelFixture;

TEST_F(SmallRubyShopTest, ABundleReportsTheSmallShopOnlyInALevel) {
    for (const bool inLevel : {false, true}) {
        if (inLevel) Start();
        // Takes out what was reported so far, including the start of the level, so that the check
        // below sees only this purchase.
        support::TakeJournal(*services);
        OpenPanel<GamePlayBuyRuby>("Small");
        FindNode("Bundle")->Get<BuyRubyBtnController>()->OnClick();
        Run(0.5f);
        // The panel is the same in both passes; only a running level changes the name of the shop
        // in the report.
        const char* shop = inLevel ? "shop_mini_ingame" : "shop_full_inhome";
        EXPECT_THAT(
            support::TakeJournal(*services),
            testing::Contains(testing::AllOf(testing::HasSubstr("shop_inapp_success"), testing::HasSubstr(shop))));
    }
}

using OfferTimeTest = support::EngineFixture;

TEST_F(OfferTimeTest, CountDownsStopAtZeroAndThoseInWordsCountDays) {
    // 7259 seconds are 2 hours, 0 minutes and 59 seconds, and the zero minutes are still written.
    EXPECT_EQ(SaleTimeText(7259), "2h 0m 59s");
    // 63 days take up 5443200 seconds, and the 61242 left over hold 17 full hours. From one day
    // up, minutes and seconds are no longer shown.
    EXPECT_EQ(SaleTimeText(5504442), "63d 17h");
    EXPECT_EQ(StarterSaleTimeText(86400), "1d 0h");
    EXPECT_EQ(SaleTimeText(-5), "0m 0s");
    EXPECT_EQ(StarterSaleTimeText(7259), "2h 0m 59");
    EXPECT_EQ(StarterSaleTimeText(-5), "0m 0");
    // The holiday text keeps counting in hours, so two days are 48:00:00, and it leaves the hours
    // out below one hour. The space in front is part of the text.
    EXPECT_EQ(HolidayTimeText(172800), " 48:00:00");
    EXPECT_EQ(HolidayTimeText(3599), " 59:59");
    EXPECT_EQ(ClockText(-1), "00:00:00");
}

}  // namespace
}  // namespace game
