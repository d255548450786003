/*
 * Plays whole kitchens by tapping nodes by name and letting time run, then reads the state of
 * machines, the food ids on plates and the lists kept by the current game. A food's id is a sum:
 * toast is 1100 and a topping adds its own number, so one number tells what lies on a plate. The
 * tests lean on KitchenFixture, whose Open must come before any tap or order.
 */
#include "KitchenFixture.h"
#include "game/config/ItemType.h"
#include "game/kitchen/layouts/PlateLayouts.h"
#include "game/level/food/ProductFactory.h"

namespace game {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

class Cooking : public KitchenFixture {
protected:
    // Needs a free toaster and a free plate. With the plates full the last tap changes nothing and
    // the toast stays in the toaster.
    void PlateToast() {
        Tap("Bread");
        Finish("Toaster1");
        Tap("Toaster1");
    }
};

TEST_F(Cooking, ToppingsMergeOnlyIntoKnownDishes) {
    Open(1);
    PlateToast();
    Tap("Bacon");
    EXPECT_EQ(On("ToastPlate1"), 1100) << "the egg comes first";
    Tap("Egg");
    Tap("Jam");
    Tap("Bacon");
    EXPECT_EQ(On("ToastPlate1"), 1165);
    Order({1165});
    Tap("ToastPlate1");
    EXPECT_THAT(Served(), ElementsAre(1165));
}

// 1100 + 15 + 15 = 1130 is also the id of toast with egg, so comparing sums alone would let the
// second avocado through.
TEST_F(Cooking, ASumThatMatchesByAccidentIsRefused) {
    Open(1);
    PlateToast();
    Tap("Avocado", 2);  // Twice 15 is the egg's 30.
    EXPECT_EQ(On("ToastPlate1"), 1115);
}

TEST_F(Cooking, OnlyAQuickSecondTapThrowsAway) {
    Open(1);
    PlateToast();
    Tap("Bread");
    // Long enough to burn the second toast. If it were only done, the first tap on the toaster
    // would plate it.
    Run(20);
    for (const char* name : {"ToastPlate1", "Toaster1"}) {
        Tap(name);
        // After 0.6 seconds the next tap counts as a first one again, so it takes the third tap,
        // right behind it, to throw the food away.
        Run(0.6f);
        Tap(name);
        EXPECT_THAT(CurrentGame().throwFoods, IsEmpty());
        Tap(name);
        EXPECT_THAT(std::exchange(CurrentGame().throwFoods, {}), ElementsAre(1100));
    }
    Tap("CocktailCoaster1", 2);
    EXPECT_EQ(On("CocktailCoaster1"), 1200);
}

TEST_F(Cooking, FoodStaysInTheMachineWhileThePlatesAreFull) {
    Open(1);
    for (int i = 0; i < 3; ++i) PlateToast();
    const Machine& toaster = MachineAt("Toaster1");
    EXPECT_EQ(toaster.state, Completed);
    EXPECT_EQ(toaster.activeClock->currentActiveClock, MachineClockController::kWaiting);
    // The toast burns 15 seconds after it is done, so 12 seconds later the clock warns and the
    // food is still good.
    Run(12);
    EXPECT_EQ(toaster.activeClock->currentActiveClock, MachineClockController::kWarning);
}

TEST_F(Cooking, BoostersCookAtOnceNeverBurnAndServe) {
    Open(1, {.boosters = {ItemType::Instant_Cook, ItemType::Anti_OverCook, ItemType::AutoServe}});
    Tap("Bread");
    Run(0.1f);
    EXPECT_EQ(MachineAt("Toaster1").state, Completed);
    // Outlasts the 15 seconds after which toast would burn without the booster.
    Run(16);
    Tap("Toaster1");
    PlateToast();
    Order({1100, 1000});
    EXPECT_THAT(Served(), testing::UnorderedElementsAre(1100, 1000));
    EXPECT_EQ(On("ToastPlate2"), 1100);
}

TEST_F(Cooking, MachinesStopWhenTheLevelEnds) {
    Open(1);
    Tap("Bread");
    MessageManager::SendMessage({TavrenMessageType::OnGameEnd});
    Run(6);
    EXPECT_EQ(MachineAt("Toaster1").state, Working);

    Restart();
    Open(2);
    MessageManager::SendMessage({TavrenMessageType::OnGameEnd});
    Tap("Fryer");
    EXPECT_EQ(MachineAt("Fryer").state, Standby) << "nor does a tap start one";
}

TEST_F(Cooking, AHopEndsWhereThePlateWasLaidOut) {
    Open(7, {.upgrade = 2});
    for (const char* name : {"JuiceCoaster1", "CrepePlate2"}) {
        auto& plate = kitchen->Get<ServePlateController>(name);
        const Vec3 rest = plate.GetNode().Position3();
        plate.Pulse();
        Run(0.1f);
        EXPECT_GT(plate.GetNode().Position().y, rest.y);
        // The second hop starts while the plate is in the air. If it took that height for its
        // resting place, the plate would end too high.
        plate.Pulse();
        Run(0.3f);
        EXPECT_EQ(plate.GetNode().Position3(), rest);
    }
}

TEST_F(Cooking, WhatIsLockedIsNeitherOutNorOrdered) {
    // Replaces the fixture's last level, in which everything is unlocked. The upgrade alone does
    // not bring out the shaker, and the egg stays without effect.
    Open(1, {.upgrade = 2, .level = 4});
    EXPECT_THAT(ProductFactory::instance->GetProductByType(1), ElementsAre(1000, 1100));
    EXPECT_THAT(ProductFactory::instance->GetProductByType(2), ElementsAre(1115, 1105));
    EXPECT_EQ(FindNode("Shaker"), nullptr);
    EXPECT_EQ(FindNode("CocktailCoaster1"), nullptr);
    EXPECT_EQ(PlateLevelController::PlatesFor(1000), 2);
    PlateToast();
    Tap("Egg");
    EXPECT_EQ(On("ToastPlate1"), 1100);
}

}  // namespace
}  // namespace game
