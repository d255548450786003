/*
 * Checks the rules of the player's saved data: currency, energy, level progress, upgrades,
 * difficulty, player classes and the weekly event clocks. Tests set fields or tables directly to
 * reach a state, act through the controllers, and read the result back, after a reload or restart
 * where storage matters. Data, events and classification are shared controllers, so a chapter or
 * level set through one changes what the others return. Times are seconds counted from the year
 * 2000, and the fixture's clock moves them.
 */
#include "game/config/ItemType.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/frame/MessageManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr float kDay = 86400;

class DataControllerTest : public support::GameFixture {
protected:
    static EventDataController& Events() { return EventDataController::Instance(); }
    static PlayerClassifyController& Classes() { return PlayerClassifyController::Instance(); }
};

TEST_F(DataControllerTest, AGoldChangeIsAnnouncedBeforeItIsStoredAndNotSaved) {
    struct Listener : IMessageHandle {
        // Reads the balance while the message is being handled, which shows the order: the change
        // from 100 to 70 arrives as -30 with 100 still stored.
        void Handle(const Message& message) override { heard.emplace_back(message.Int(0), Data().Gold()); }
        std::vector<std::pair<int, int>> heard;
    } listener;
    MessageManager::AddSubcriber(TavrenMessageType::OnCoinChange, listener);
    Data().SetGold(100);
    Data().SetGold(70);
    EXPECT_THAT(listener.heard, ElementsAre(std::pair(100, 0), std::pair(-30, 100)));
    // No SaveData call came before this, so the gold is lost.
    Restart();
    EXPECT_EQ(Data().Gold(), 0);
}

TEST_F(DataControllerTest, EnergyKeepsWithinItsCapAndRestartsTheRefillOnlyFromFull) {
    // The cap is 5 and the floor 0. Leaving full (5 to 4) restarts the refill, while spending
    // below full (3 to 2) keeps the running one. A write above the cap, 9, is cut to 5 and
    // restarts it as well, but reaching exactly 5 from 4 does not.
    const struct {
        int from, written, stored;
        bool restarts;
    } cases[] = {{5, 4, 4, true}, {3, 2, 2, false}, {2, 9, 5, true}, {4, 5, 5, false}, {1, -2, 0, false}};
    for (const auto& row : cases) {
        // Set directly, because SetEnergy could move the time stamp. The stamp of 1 then serves as
        // a mark: if it is still there afterwards, the refill was not restarted.
        Data().gameData.energy = row.from;
        Data().SetEnergyTimeStamp(1);
        Data().SetEnergy(row.written);
        Data().LoadLocalData();
        EXPECT_EQ(Data().Energy(), row.stored);
        EXPECT_EQ(Data().EnergyTimeStamp(), row.restarts ? DataController::UtcStamp() : 1) << row.written;
    }
}

TEST_F(DataControllerTest, UnlimitedEnergyRunsOutOnTheWallClock) {
    Data().AddUnlimitedEnergy(30);
    // Thirty minutes are 1800 seconds. The steps add up to 1799.5, 1800.5 and -7199.5, so turning
    // the clock back brings the unlimited energy on again: the end is compared with the clock at
    // each call, and running out is not remembered.
    for (const auto& [step, isOn] : {std::pair(1799.5, true), {1, false}, {-9000, true}}) {
        clock.Advance(step);
        EXPECT_EQ(Data().IsUnlimitedEnergy(), isOn) << step;
    }
}

TEST_F(DataControllerTest, ThePiggyBankHoldsWhatItsLevelAllows) {
    // Stored level and the capacity it gives. A negative level counts as level 0, and a larger
    // amount of rubies is cut to the capacity.
    for (const auto& [stored, capacity] : {std::pair(0, 120), {-3, 120}, {2, 220}, {12, 15000}}) {
        Data().gameData.pbLevel = stored;
        Data().SetPbRuby(99999);
        EXPECT_EQ(Data().PbRuby(), capacity);
        EXPECT_TRUE(Data().IsFullPB());
    }
}

TEST_F(DataControllerTest, LevelsArePlayedInPassesAndKeysOpenTheNextRestaurant) {
    EXPECT_FALSE(Data().IsItemUnlocked(ItemType::Add_Seconds));
    Win(1, 6);
    EXPECT_TRUE(Data().IsItemUnlocked(ItemType::Add_Seconds));
    EXPECT_EQ(Data().GetNextLevel(1), 7);
    EXPECT_EQ(Data().GetHighestLevel(1), 6);
    EXPECT_EQ(Data().GetFocusKeyLevel(1), 6);  // Its key takes a second win.
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 6);

    // Winning all fifteen levels once sends the next level back to 1 for another pass, but does
    // not give enough keys for restaurant 2.
    Win(1, 15);
    EXPECT_EQ(Data().GetNextLevel(1), 1);
    EXPECT_FALSE(Data().IsRestaurantUnlocked(2));

    Win(1, 15, 3);
    EXPECT_TRUE(Data().IsRestaurantUnlocked(2));
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 15);
    Win(2, 3);
    // The fifteen levels of restaurant 1 plus three of restaurant 2. Event restaurants, such as 51
    // below, stand outside this count and give 0.
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 18);
    EXPECT_EQ(DataController::LevelChange(4, 1), 86);
    EXPECT_EQ(DataController::LevelChange(51, 1), 0);
}

TEST_F(DataControllerTest, UpgradesMoveThroughTheTablesAndTheRecommendedPath) {
    RestaurantData& restaurant = Data().restaurantDatas.front();
    MachineData& machine = restaurant.machines.front();
    const int ingredient = restaurant.ingredients.front().id;
    machine.workTimes = {10, 8, 6};
    machine.upgradePrices = {0, 100, 200};
    machine.unlock = 16;
    // The recommended path: the machine to level 2, then the ingredient to level 3. The machine's
    // own third level is not on it, so from level 2 on the advice moves to the ingredient.
    restaurant.shopUpgradeProgress = fmt::format("{}_2-{}_3", machine.id, ingredient);

    // Level, work time, work time after the next upgrade, and price. Level 1 pays the second
    // price, 100. At the top level the next time stays at 6 and the price is ten million, which
    // stands for no further upgrade; ingredients use one million.
    const std::array<float, 4> rows[] = {{1, 10, 8, 100}, {2, 8, 6, 200}, {3, 6, 6, 10'000'000}};
    for (const auto& row : rows) {
        Data().SetMachineLevel(machine.id, static_cast<int>(row[0]));
        EXPECT_THAT(row, ElementsAre(row[0], machine.WorkTime(), machine.NextLevelWorkTime(), machine.UpgradePrice()));
        EXPECT_EQ(Data().GetRecommendUpgradeId(), row[0] < 2 ? machine.id : ingredient);
    }
    EXPECT_EQ(Data().GetRecommendMachineUpgradeId(), -1);
    Data().SetIngredientLevel(ingredient, 3);
    EXPECT_EQ(Data().GetIngredientUpgradeCost(ingredient), 1'000'000);

    // An unlock of 16 opens once level 15 is won, that is, when the player has reached level 16,
    // not passed it.
    Win(1, 14);
    EXPECT_FALSE(Data().IsMachineUnlocked(machine.id));
    Win(1, 15);
    EXPECT_TRUE(Data().IsMachineUnlocked(machine.id));
}

TEST_F(DataControllerTest, TheTierEasesOrdinaryRestaurantsAfterTheFirst) {
    const auto loseFour = [] {
        for (int i = 0; i < 4; ++i) Classes().SaveGameResult(false, false);
    };
    // These losses come before the move to chapter 2 and leave the tier at 0. Only the four after
    // it ease the game.
    loseFour();
    Data().currentChapter = 2;
    EXPECT_EQ(Classes().GetPlayerTier(), 0);
    loseFour();

    RestaurantData& restaurant = Data().restaurantDatas.at(1);
    // The same value at each upgrade level, so the results depend on the tier alone: work time
    // falls from 10 to 7, unless the second argument asks for the plain time, and 25 gold becomes
    // 37, half as much again with the fraction dropped.
    restaurant.machines.front().workTimes = {10, 10, 10};
    restaurant.ingredients.front().golds = {25, 25, 25};
    EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(restaurant.machines.front().id), 7);
    EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(restaurant.machines.front().id, true), 10);
    EXPECT_EQ(Data().GetFoodValue(std::array{restaurant.ingredients.front().id}), 37);
    EXPECT_EQ(LevelData().GetCustomerWaitTime(), 35);

    // The tier is still eased here, yet an event restaurant's machine keeps its table time.
    Events().currentChapter = 51;
    const MachineData& eventMachine = Events().CurrentRestaurant().machines.front();
    EXPECT_EQ(Events().GetMachineWorkTime(eventMachine.id), eventMachine.WorkTime());
}

TEST_F(DataControllerTest, PlayersAreClassedBySpendAndThenByKeys) {
    // Without spending, 15 and 35 keys are the steps between classes. With spending, the class
    // rises at exactly 8.99, while the label i300 needs more than 300. The values -1 and -2
    // differ: with the same 35 keys, -1 counts as a payer and -2 falls to the lowest class.
    const struct {
        float spend;
        int keys, adClass;
        std::string label;
    } cases[] = {{0, 14, 0, "f1"},         {0, 15, 1, "f2"},     {0, 34, 1, "f2"},     {0, 35, 2, "f3"},
                 {-2, 35, 0, "f1"},        {8.98f, 35, 3, "i3"}, {8.99f, 35, 4, "i3"}, {300, 35, 4, "i150"},
                 {300.01f, 35, 4, "i300"}, {-1, 35, 3, "i1"}};
    Prefs().SetFloat("user_iap_value", 2);
    for (const auto& row : cases) {
        Win(3, row.keys, 3);
        Data().SetUserIapValue(row.spend);
        Classes().UpdatePlayerClassifyLevel();
        EXPECT_EQ(Classes().GetPlayerClassifyLevel(), row.adClass) << row.label;
        EXPECT_EQ(Data().PayingType(), row.label);
    }
}

TEST_F(DataControllerTest, EitherWeeklyClockResetsBothEventRestaurants) {
    // A clock moves on by whole weeks, so 20 days become 20 - 14 = 6. A stamp in the future, -2,
    // also resets and is set to now.
    const struct {
        float daysOld, daysOldAfter;
        bool resets;
    } cases[] = {{3, 3, false}, {6.99f, 6.99f, false}, {8, 1, true}, {20, 6, true}, {-2, 0, true}};
    for (const char* key : {EventDataController::EVENT_TIME_STAMP, EventDataController::EVENT_TIME_STAMP_2}) {
        for (const auto& row : cases) {
            Win(51, 1);
            Win(52, 1);
            // The main save carries the claim, and must not bring it back into the new week.
            Events().SetRestaurantRewarded(52, 1);
            ASSERT_TRUE(Data().SaveData(false));
            Prefs().SetFloat(key, static_cast<float>(DataController::UtcStamp() - row.daysOld * kDay));
            Restart();
            // One win in each restaurant makes 2 keys. Both go, though only one of the two clocks
            // was aged.
            EXPECT_EQ(Events().GetTotalKeyGranted(), row.resets ? 0 : 2) << row.daysOld;
            EXPECT_EQ(Events().HasRestaurantRewarded(52, 1), !row.resets);
            // The stamp is kept as a float, which for dates from 2017 to 2034 holds only steps of
            // 64 seconds, so an exact comparison would fail.
            EXPECT_NEAR(DataController::UtcStamp() - Prefs().GetFloat(key), row.daysOldAfter * kDay, 130);
        }
    }
}

TEST(TimeBaseTest, CountsFromTheYear2000AndSplitsDurations) {
    const platform::Instant secondDay = std::chrono::sys_days(std::chrono::year(2000) / 1 / 2);
    EXPECT_EQ(DataController::ConvertToUnixTime(secondDay), kDay);
    EXPECT_EQ(DataController::ConvertFromUnixTime(kDay), secondDay);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours count the whole duration, 24 + 1 =
    // 25, while minutes and seconds are what is left over.
    const float duration = kDay + 3725;
    EXPECT_THAT((std::array{DataController::GetDays(duration), DataController::GetHours(duration),
                            DataController::GetMinutes(duration), DataController::GetSeconds(duration)}),
                ElementsAre(1, 25, 2, 5));
}

}  // namespace
}  // namespace game
