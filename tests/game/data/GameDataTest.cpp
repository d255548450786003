/*
 * Checks the save record in memory, with no game running. The fixture builds a small content set
 * and a new save from it; the tests then write that save as JSON, feed it results and experience,
 * call its setters with ids it lacks, and migrate an old save against the same content. An error
 * that a test provokes has to be taken from the error watch by that test.
 */
#include <gmock/gmock.h>

#include "game/config/ItemData.h"
#include "game/config/LevelData.h"
#include "game/config/RestaurantData.h"
#include "game/data/GameData.h"
#include "platform/json/Json.h"
#include "support/ExpectNoErrors.h"

namespace game {
namespace {

using testing::ElementsAre;

class GameDataTest : public testing::Test {
protected:
    std::vector<ItemData> items = {{.id = 7}, {.id = 8}};
    std::vector<RestaurantData> restaurants = {platform::FromJsonText<RestaurantData>(
        R"({"id":1,"machines":[{"id":10},{"id":11,"level":2}],"ingredients":[{"id":20,"level":1}]})")};
    std::vector<LevelData> levels = {{.chapter = 1, .id = 1}, {.chapter = 1, .id = 2}};
    // Members are made in the order they are declared, so this has to stand below the three lists
    // it is built from, and above the save that is built from it.
    SaveContent content{items, restaurants, levels, {{{"A"}, {"B"}}}};
    // The time given here comes back in the JSON below as both energyTimeStamp and
    // IceCreamTimeStamp, while the other time stamps start at 0.
    GameData save{content, 86400.5};
    support::ExpectNoErrors errors;
};

TEST_F(GameDataTest, ANewSaveIsWrittenFieldByFieldInAFixedOrder) {
    // The expected text has no key for the tier, so a value other than the default shows that it
    // is left out.
    save.playerTier = 1;
    EXPECT_EQ(
        platform::ToJsonText(save),
        R"({"xp":0,"gold":0,"ruby":0,"energy":5,"energyTimeStamp":86400.5,"unlimitedEnergyTimeStamp":0.0,)"
        R"("IceCreamTimeStamp":86400.5,"videoRewardTimeStamp":0.0,"videoRewardTimeStampRelax":0.0,"pbTimeStamp":0.0,)"
        R"("unlimitedEnergyTime":0,"IceCreamTimeDuration":1800,"videoRewardDuration":0,"videoRewardDurationRelax":0,)"
        R"("pbTimeDuration":0,"gameResultRecords":[-1,-1,-1,-1,-1],"customerCollection":[],)"
        R"("restaurantRewardRecords":[],"itemStates":[{"id":7,"quantity":0,"hasClaimFree":false},)"
        R"({"id":8,"quantity":0,"hasClaimFree":false}],"machineStates":[{"id":10,"level":1},{"id":11,"level":2}],)"
        R"("ingredientStates":[{"id":20,"level":1}],"levelStates":[{"chapterId":1,"id":1,"level":0},)"
        R"({"chapterId":1,"id":2,"level":0}],"achivementDatas":{"ListAchivementData":[)"
        R"({"id":"A","CurrentValue":0,"idDone":0},{"id":"B","CurrentValue":0,"idDone":0}]},"completedTutorials":[],)"
        R"("IceCreamLevel":0,"userID":"","SaveTime":0,"userIapValue":0.0,"payingType":"f1","testDATA":0,)"
        R"("RemoveAds":0,"hasClaimLoginReward":0,"canShowRemoveAds":0,"Subscribed":0,"pbLevel":1,"pbRuby":0,)"
        R"("hasAllowATT":0})");
}

// From 0, five wins in a row raise the tier to 1 and four plain losses, or three with items, lower
// it to -1. From 1, three losses lead to 0 and three more to -1, so "wwwwwlllll" still stands at
// 0.
TEST_F(GameDataTest, TheTierFollowsRunsOfResults) {
    // w and l are a win and a loss; capitals used an item.
    const std::pair<std::string, int> cases[] = {
        {"wwww", 0},     {"wWwWw", 1},      {"lll", 0},          {"llll", -1},     {"LLL", -1},
        {"lLlL", 0},     {"llllw", 0},      {"llllllll", -1},    {"wwwwwll", 1},   {"wwwwwlll", 0},
        {"wwwwwLLL", 0}, {"wwwwwlllll", 0}, {"wwwwwllllll", -1}, {"llllwwwww", 1},
    };
    for (const auto& [results, tier] : cases) {
        GameData player;  // Its window is too short, as an old save's may be.
        for (const char result : results) player.SaveGameResult(std::tolower(result) == 'w', std::isupper(result));
        EXPECT_EQ(player.PlayerTier(), tier) << results;
    }
}

TEST_F(GameDataTest, ExperienceCurve) {
    // Each row holds the experience, the level, what is gathered within the level and what the
    // level needs. Levels 1 to 9 need 350, 360 and so on up to 430, which makes 3510: at 3509 the
    // player is at level 9 with 429 of 430, and one point more starts level 10 at 0 of 2051.
    const std::array<int, 4> cases[] = {{0, 1, 0, 350},      {350, 2, 0, 360},    {3509, 9, 429, 430},
                                        {3510, 10, 0, 2051}, {5561, 11, 0, 2166}, {14915, 15, 0, 2626}};
    for (const auto& row : cases) {
        save.xp = row[0];
        EXPECT_THAT(row,
                    ElementsAre(save.xp, save.Level(), save.GetLevelRemainExperience(), save.GetLevelUpExperience()));
    }
}

TEST_F(GameDataTest, SettersClampAndAppendWhatIsMissing) {
    save.SetLevelState(1, 2, 7);
    save.SetMachineState(10, 9);
    // A machine that the save lacks is reported and appended with the level as given: 5 stays 5,
    // while the 9 for the known machine above becomes 3.
    save.SetMachineState(99, 5);
    EXPECT_THAT(errors.Take(), ElementsAre("Cant find this machine, init a new one"));
    EXPECT_EQ(save.GetLevelState(1, 2), 3);
    EXPECT_EQ(save.GetMachineState(10), 3);
    EXPECT_EQ(save.GetMachineState(99), 5);
    EXPECT_EQ(save.GetIngredientState(99), 1);

    save.AddItem(7, 1);
    save.UseItem(7, 3);
    EXPECT_EQ(save.GetItemQuantity(7), 0);
    EXPECT_FALSE(save.HasClaimFree(7));
    // For an item the save doesn't know the free claim counts as used, so none is offered.
    EXPECT_TRUE(save.HasClaimFree(99));

    save.SetRestaurantRewarded(3);
    save.SetRestaurantRewarded(1);
    // The list is indexed by id less one. Id 3 makes it three long with zeros before it, then id 1
    // fills the first place; id 0 has no place and reads as not rewarded.
    EXPECT_THAT(save.restaurantRewardRecords, ElementsAre(1, 0, 1));
    EXPECT_FALSE(save.HasRestaurantRewarded(0));
}

TEST_F(GameDataTest, MigrationCompletesShortListsAndKeepsProgress) {
    GameData old;
    old.itemStates = {{8, 4}};
    old.machineStates = {{99, 3}};
    // This list is already longer than the content's one ingredient and is kept as it is, with the
    // unknown 98 and in its old order.
    old.ingredientStates = {{98, 2}, {20, 3}};
    // Chapter 0 is not in the content, so its entry goes. Of the two entries for level 2 of
    // chapter 1 the one with 2 stays, which is both the first and the higher, and level 1 is added
    // at 0.
    old.levelStates = {{0, 1, 3}, {1, 2, 2}, {1, 2, 1}};
    old.achivementDatas = {{{"Gone", 5}, {"B", 6, 1}}};

    old.UpdateGameData(content);

    EXPECT_THAT(old.itemStates, ElementsAre(ItemState{7, 0}, ItemState{8, 4}));
    EXPECT_THAT(old.machineStates, ElementsAre(MachineState{10, 1}, MachineState{11, 2}));
    EXPECT_THAT(old.ingredientStates, ElementsAre(IngredientState{98, 2}, IngredientState{20, 3}));
    EXPECT_THAT(old.levelStates, ElementsAre(LevelState{1, 1, 0}, LevelState{1, 2, 2}));
    EXPECT_THAT(old.achivementDatas.ListAchivementData, ElementsAre(AchivementData{"A"}, AchivementData{"B", 6, 1}));
}

}  // namespace
}  // namespace game
