/*
 * Plays a level in simulated time and checks how customers order, wait, pay and leave, along with
 * the combo, props and hint hand that react to them. Tests that need special level or save data
 * mostly set it before Start. They then seat guests with Seat or SpawnGuest, act through Serve or
 * Tap, and let time pass with Run. Results are read from the totals in Game(), the saved Data()
 * and the named nodes of the scene, so a renamed node breaks a test as surely as changed behaviour
 * does.
 */
#include "engine/text/Text.h"
#include "game/config/ItemType.h"
#include "game/frame/MessageManager.h"
#include "game/level/customers/SeatController.h"
#include "game/level/food/Product.h"
#include "game/level/hud/ComboBarController.h"
#include "game/level/props/PropController.h"
#include "game/widgets/Panel.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

/// The level's own customers stay away for a minute.
class Customer : public support::LevelFixture {
protected:
    Customer() { level.customerIntervals.assign(3, 60); }

    static int PriceOf(int foodId) { return Data().GetIngredientValue(foodId); }
};

TEST_F(Customer, TheMostImpatientIsServedFirstAndAPartOrderRefillsAFifth) {
    Start();
    const CustomerController& calm = Seat(0, {kCoffee});
    const CustomerController& hurried = Seat(1, {kToast, kCoffee}, 0.4f);
    const float before = hurried.Patience();
    Serve(kCoffee);
    // Both guests want coffee, and it goes to the one at 0.4 patience although the other sits in
    // the earlier seat.
    Run(0.2f);
    EXPECT_EQ(calm.foodOrders, std::vector{kCoffee});
    EXPECT_EQ(hurried.foodOrders, std::vector{kToast});
    // The part order lifts patience by 0.2, from about 0.4 to 0.6. The tolerance leaves room for
    // what drains during the short run.
    EXPECT_NEAR(hurried.Patience(), before + 0.2f, 0.01f);
    // Gold comes with each dish: the coffee is paid for while the toast of the same order is still
    // outstanding.
    EXPECT_EQ(Game().totalGold, PriceOf(kCoffee));
}

TEST_F(Customer, OnlyQuickServiceEarnsAHeartAndDoubleCoinsPayTwice) {
    Levels().AddItem(ItemType::Double_Coin);
    Start();
    Seat(0, {kCoffee}, 0.45f);
    Seat(1, {kToast});
    Serve(kCoffee);
    Serve(kToast);
    Run(1.5f);
    // Both guests are served in full, but the one who started at 0.45 patience brings no heart, so
    // the total is one and not two.
    EXPECT_EQ(Game().totalHeart, 1);
    EXPECT_EQ(Game().totalServerCustomer, 2);
    EXPECT_EQ(Game().totalUnservedCustomer, 0);
    EXPECT_EQ(Game().totalGold, 2 * (PriceOf(kCoffee) + PriceOf(kToast)));
}

TEST_F(Customer, NobodyGivesUpInTheFirstLevelsUntilTheyAreWon) {
    level.id = 5;
    for (const int wins : {0, 1}) {
        Data().SetLevelState(1, 5, wins);
        Start();
        Seat(0, {kCoffee}, 0.2f);
        Run(10);
        // The loop value doubles as the expected count: with no win nobody leaves in ten seconds,
        // and after one win the same guest, starting at 0.2, gives up.
        EXPECT_EQ(Game().totalUnservedCustomer, wins);
    }
}

TEST_F(Customer, SevenQuickDishesPayThreeBonusesAndAPauseDoesNotBreakTheRun) {
    Start();
    // Nine coffees are on order, so the seven served below all find a taker.
    for (int seat = 0; seat < 3; ++seat) Seat(seat, {kCoffee, kCoffee, kCoffee});
    for (int dish = 0; dish < 7; ++dish) {
        Serve(kCoffee);
        Run(0.3f);
        Time::SetScale(0);
        // Three seconds at scale zero is longer than the two seconds that end the run further
        // down, so a combo timer that ignored the time scale would fail here.
        Run(3);
        Time::SetScale(1);
    }
    EXPECT_EQ(Game().comboGold, 35);
    // The seventh dish leaves the combo at 2, so the bar has started over on the way and does not
    // count on without end.
    EXPECT_EQ(Game().comboBar->Combo(), 2);
    Run(2);
    EXPECT_EQ(Game().comboBar->Combo(), 0);
}

TEST_F(Customer, OnlyABonusComboCelebratesAndItsBurstStaysForTwoAndAHalfSeconds) {
    Start();
    Seat(0, {kCoffee, kCoffee, kCoffee});
    for (int dish = 0; dish < 2; ++dish) {
        Serve(kCoffee);
        Run(0.3f);
        EXPECT_EQ(FindNode("ComboEffect"), nullptr);
    }
    Serve(kCoffee);
    Run(0.3f);
    EXPECT_NE(FindNode("ComboEffect"), nullptr);
    // The burst is still there 0.3 + 2.2 = 2.5 seconds after the third dish, and gone 0.4 seconds
    // later.
    Run(2.2f);
    EXPECT_NE(FindNode("ComboEffect"), nullptr);
    Run(0.4f);
    EXPECT_EQ(FindNode("ComboEffect"), nullptr);
}

TEST_F(Customer, PropsLandAndAreReusedEvenInLongFrames) {
    Start();
    Seat(3, {kCoffee, kCoffee});
    for (int dish = 0; dish < 2; ++dish) {
        Serve(kCoffee);
        // Twelve frames of 0.15 seconds cover 1.8 seconds in coarse steps, so a prop has to land
        // even when one step carries it past the end of its flight.
        for (int frame = 0; frame < 12; ++frame) app->Step(0.15f);
        EXPECT_TRUE(FindAll<PropController>().empty());
    }
    // One child after two dishes means that the second dish took the landed prop of the first and
    // created no other.
    EXPECT_EQ(FindNode("Props")->Children().size(), 1u);
    EXPECT_EQ(FindNode("Objective")->GetInChildren<Text>()->Words(), std::to_string(Game().totalGold) + "/100");
}

TEST_F(Customer, AnAddedWaveGivesBackTheSeatThatWasKept) {
    Start();
    Run(4);
    ASSERT_EQ(Customers().freeSeats.size(), 3u);
    // The new guest takes a seat, so the count stays at three only because the kept seat returns
    // to the list.
    Customers().SpawnAdditionWave(1);
    EXPECT_EQ(Customers().freeSeats.size(), 3u);
}

/// Freezes the game the moment a dish is ordered, as a hint does, and keeps where the order said the dish stands.
struct OrderFreezer final : IMessageHandle {
    // Empty until an order is announced, which is what the test waits for.
    std::optional<Vec3> place;

    void Handle(const Message& message) override {
        place = message.Position(1);
        Time::SetScale(0);
    }
};

TEST_F(Customer, AnOrderThatFreezesTheGameStandsWhereItSaidOnTheWholeBoard) {
    Start();
    OrderFreezer freezer;
    MessageManager::AddSubcriber(TavrenMessageType::OnFoodOrder, freezer);
    Customers().SpawnGuest({.seat = 0, .from = 0, .foodOrders = {kCoffee}});
    RunUntil([&] { return freezer.place.has_value(); });
    // The freezer is a local of this test, so it is unsubscribed by hand before it goes out of
    // scope.
    MessageManager::RemoveSubcriber(TavrenMessageType::OnFoodOrder, freezer);
    // The time scale is zero during this second, yet the board must reach full size, so its
    // opening cannot depend on scaled time.
    Run(1);
    const CustomerController& customer = *Customers().activeCustomers.back();
    EXPECT_EQ(customer.Seat().GetNode().FindChild("OrderBoard")->Scale(), Vec2(1, 1));
    const Vec3 dish = customer.activeProducts.at(0)->GetNode().WorldPosition();
    EXPECT_NEAR(dish.x, freezer.place->x, 0.01f);
    EXPECT_NEAR(dish.y, freezer.place->y, 0.01f);
    Time::SetScale(1);
}

TEST_F(Customer, WalkersPassFurtherBackThanTheSeatedAndStepForwardToTheirSeat) {
    Start();
    Customers().SpawnGuest({.seat = 0, .from = 4, .foodOrders = {kCoffee}});
    const CustomerController& walker = *Customers().activeCustomers.back();
    const Vec2 seat = walker.Seat().GetNode().WorldPosition().XY();
    Run(0.1f);
    // A walker is drawn smaller and higher than the seat; both differences must be gone once
    // isWaiting is set.
    EXPECT_LT(walker.GetNode().Scale().x, 0.9f);
    EXPECT_GT(walker.GetNode().WorldPosition().y, seat.y + 0.1f);
    RunUntil([&] { return walker.isWaiting; });
    EXPECT_EQ(walker.GetNode().Scale(), Vec2(1, 1));
    EXPECT_NEAR(walker.GetNode().WorldPosition().y, seat.y, 0.001f);
}

TEST_F(Customer, IceCreamRefillsPatienceWhileThereIsSome) {
    Data().itemsData.items = {{.id = ItemType::IceCream, .unlock = "1_1"}};
    Data().AddItem(ItemType::IceCream, 1);
    Start();
    const CustomerController& customer = Seat(0, {kCoffee}, 0.51f);
    // The one ice cream is used within this second and lifts patience from about 0.51 to above
    // 0.95. With none left, the twenty seconds below bring it under a half for good.
    Run(1);
    EXPECT_GT(customer.Patience(), 0.95f);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), 0);
    Run(20);
    EXPECT_LT(customer.Patience(), 0.5f);
}

TEST_F(Customer, TheHandLeadsAnIdlePlayerThroughAnOrder) {
    Start();
    Seat(0, {1105});
    Run(6);
    EXPECT_FALSE(FindNode("HintHand")) << "nothing has been touched yet";
    // The first touch starts the idle time; before it, even six seconds bring no hand.
    Tap({0, 3});
    // The stations come in working order. Tapping where the hand points performs that step and
    // hides the hand, and the next idle wait must then point at the next station.
    for (const char* station : {"Bread", "Toaster1", "Jam", "ToastPlate1"}) {
        RunUntilShown("HintHand");
        const Vec2 hand = FindNode("HintHand")->WorldPosition().XY();
        EXPECT_LT((hand - FindNode(station)->WorldPosition().XY()).Length(), 0.2f) << station;
        Tap(hand);
        EXPECT_FALSE(FindNode("HintHand"));
    }
    EXPECT_EQ(Game().servedFoods, std::vector{1105});
}

TEST_F(Customer, TheHandKeepsAwayWhilePanelsCoverTheKitchen) {
    Start();
    Seat(0, {1105});
    Tap({0, 3});
    RunUntilShown("HintHand");
    Panel& cover = OpenPanel<Panel>("Cover");
    Run(0.1f);
    EXPECT_FALSE(FindNode("HintHand")) << "hidden as the panel opens";
    Run(6);
    EXPECT_FALSE(FindNode("HintHand")) << "no new search under the panel";
    cover.Close();
    Run(1);
    EXPECT_FALSE(FindNode("HintHand")) << "the idle time starts again";
    RunUntilShown("HintHand");
}

using SpecialSkins = support::LevelFixture;

// Uses the plain fixture because it needs the level's own customers to arrive, which the Customer
// fixture holds back.
TEST_F(SpecialSkins, AreShownOffFirstIfThePlayerHasThem) {
    const auto firstTwo = [&] {
        Start();
        RunUntil([] { return Customers().activeCustomers.size() == 2; });
        return std::pair(Customers().activeCustomers[0]->customerId, Customers().activeCustomers[1]->customerId);
    };
    Prefs().SetInt("showoff_skin", 2);
    EXPECT_LT(firstTwo().first, 200);

    Data().AddCustomerSkin(320000);
    Data().AddCustomerSkin(310000);
    // The skins come out in the order 310000, 320000, although they were added the other way
    // round.
    EXPECT_EQ(firstTwo(), std::pair(310000, 320000));
    EXPECT_EQ(firstTwo().first, 310000);
    // The three starts above have taken the stored value from 2 to 5.
    EXPECT_EQ(Prefs().GetInt("showoff_skin"), 5);
}

}  // namespace
}  // namespace game
