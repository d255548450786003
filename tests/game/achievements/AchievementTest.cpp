/*
 * Drives the achievement counters through the calls the game makes when food is served, a level is
 * won or progress is added, then reads the counters and the ruby balance back.
 */
#include "game/achievements/AchivementController.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using AchievementTest = support::GameFixture;
using enum AchivementID;

int ValueOf(AchivementID id) {
    return AchivementController::GetAchivementData(id).CurrentValue;
}

TEST_F(AchievementTest, OnlyListedDishesAndBoostersCount) {
    AchivementController::OnServeFood(1130);
    AchivementController::OnServeFood(1110);
    AchivementController::OnWinUseItems({110000, 110000});
    EXPECT_EQ(ValueOf(Achivement_1), 1);
    EXPECT_EQ(ValueOf(Achivement_26), 1);
    EXPECT_EQ(ValueOf(Achivement_13), 1);
    EXPECT_EQ(ValueOf(Achivement_12), 0);
}

TEST_F(AchievementTest, ARestaurantCountsOnceForEachFullPass) {
    Win(1, 14);
    // Chapter 1 is not full at level 14; level 15 completes it, and the second check in a row must
    // not count the same pass again.
    AchivementController::CheckAchivementWinAllChapter(1);
    EXPECT_EQ(ValueOf(Achivement_23), 0);
    Win(1, 15);
    AchivementController::CheckAchivementWinAllChapter(1);
    AchivementController::CheckAchivementWinAllChapter(1);
    EXPECT_EQ(ValueOf(Achivement_23), 1);
}

TEST_F(AchievementTest, EachReachedTierPaysOnceAndIsSaved) {
    const int rubies = Data().Ruby();
    AchivementController::AddAchivementProgress(Achivement_2, 10);
    EXPECT_TRUE(AchivementController::CheckAchivementNotification());
    // Ten of progress reaches two tiers, worth 2 and 5 rubies, so two of the four claims must pay
    // nothing.
    for (int tries = 0; tries < 4; ++tries) AchivementController::Claim(Achivement_2);
    Restart();
    EXPECT_EQ(Data().Ruby(), rubies + 2 + 5);
    EXPECT_FALSE(AchivementController::CheckAchivementNotification());
    AchivementController::AddAchivementProgress(Achivement_2, 0);
    EXPECT_EQ(ValueOf(Achivement_2), 0);
}

}  // namespace
}  // namespace game
