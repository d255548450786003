/*
 * Checks how values from the remote configuration override the shipped tables, and what stays in
 * force when they are absent, malformed or not yet fetched. The tests set remote texts first, then
 * call the loaders that read them, and compare what the game's controllers report afterwards. The
 * last test compares version numbers and needs no game.
 */
#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/EventDataController.h"
#include "platform/json/Json.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::Each;
using testing::HasSubstr;
using TuningTest = support::GameFixture;

TEST_F(TuningTest, PlainValuesComeFromTheRemoteConfigurationOrFallBack) {
    EXPECT_EQ(FirebaseServiceController::GetRateConfig(), "1");
    EXPECT_EQ(FirebaseServiceController::GetShowInterstitial(), "0");
    SetRemote("rate_config", "0");
    EXPECT_EQ(FirebaseServiceController::GetRateConfig(), "0");
    // The text is cut to a whole number, not rounded, so "7.9" gives 7; text without a number
    // gives 0. Setting the same key again takes effect at the next call.
    for (const auto& [text, number] : {std::pair{"7.9", 7}, {"-3", -3}, {"many", 0}, {"", 0}}) {
        SetRemote("subscribe", text);
        EXPECT_EQ(FirebaseServiceController::GetSubscribe("subscribe"), number) << text;
    }
}

TEST_F(TuningTest, ARemoteValueReplacesTheShippedTable) {
    SetRemote("item_config", R"({"items":[{"id":100000,"unlock":"3_1","cost":99}]})");
    SetRemote("showshopfull", " 1 ");
    LevelData level = Levels().currentLevel.value();
    // One objective for each pass, all different, so that the 3 expected after Win(1, 1, 3) can
    // only be the last entry.
    level.objective = {1, 2, 3};
    SetRemote("level_1_1", platform::ToJsonText(level));

    Data().LoadLocalData();
    Levels().LoadLevel(1, 1);
    Win(1, 1, 3);

    EXPECT_EQ(Data().GetItemCost(ItemType::Anti_OverCook), 99);
    EXPECT_TRUE(Data().IsItemUnlocked(ItemType::Anti_OverCook));
    EXPECT_EQ(Data().isShopGamePlay, 1);
    EXPECT_EQ(Levels().currentLevel->Objective(), 3);
}

TEST_F(TuningTest, ABadRemoteValueIsReportedAndCostsNothing) {
    Data().SetGold(500);
    // LoadLocalData below reads the save back, so the 500 gold must be on disk to show that bad
    // remote values leave the player's progress alone.
    Data().SaveData(false);
    const int shippedCost = Data().GetItemCost(ItemType::Pudding);
    SetRemote("item_config", R"({"items":[{"id":101000,"unlock":"soon","cost":1}]})");
    SetRemote("version_data", "{not json");
    SetRemote("player_classify_data", R"({"adsSettingsCollection":[{}]})");
    SetRemote("level_1_1", R"({"waves":["1"]})");

    Data().LoadLocalData();
    Data().PrepareDependants();

    // One report for each of the four bad values, whether the text is not JSON at all or is JSON
    // of the wrong shape.
    EXPECT_THAT(errors.Take(), AllOf(testing::SizeIs(4), Each(HasSubstr("The remote value"))));
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Data().GetItemCost(ItemType::Pudding), shippedCost);
    EXPECT_FALSE(PlayerClassifyController::Instance().GetAdsSettings().adsSettings.empty());
    // The rejected level has a single wave, so three or more show that the shipped one is in use.
    EXPECT_GE(Levels().currentLevel->waves.size(), 3u);
}

TEST_F(TuningTest, AnEventRestaurantIsReplacedOnlyOnceTheFetchHasFinished) {
    auto& remote = root->Add<FirebaseServiceController>();
    EventDataController& events = EventDataController::Instance();
    SetRemote("res_config_52_spring", R"({"id":52,"levelProgressLock":[2]})");
    // The unfetched case comes first, while the shipped table is still in place: its level count
    // must differ from 2, the count that the remote text brings.
    for (const bool fetched : {false, true}) {
        remote.hasCompleteInitFirebase = fetched;
        events.LoadData();
        EXPECT_EQ(events.GetTotalLevelsPerRestaurant(52) == 2, fetched);
    }
}

TEST(VersionTest, ComparesNumberByNumber) {
    // Installed version, published version, and whether the published one is newer. Parts compare
    // as numbers, so 1.10.0 is newer than 1.3.0. A missing part counts as zero: 1.2.1 is newer
    // than 1.2, but 1.2.0 is not. A part that is no number never announces an update here.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2", "1.2.1", true},    {"1.2.3", "1.2", false}, {"1.3.0", "1.2.9", false},
        {"1.3.0", "1.10.0", true}, {"1.0", "", false},      {"1.2.a", "1.2.1", false},
        {"2.0", "1.9.9", false},   {"1.2", "1.2.0", false}, {"1.9.9", "2.0", true}};
    for (const auto& [installed, published, isNewer] : cases) {
        EXPECT_EQ(VersionApp{published}.IsNewerThan(installed), isNewer) << installed << " against " << published;
    }
}

}  // namespace
}  // namespace game
