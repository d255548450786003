/*
 * Takes the kinds of machines through their work in real kitchens and checks what each does when
 * it is done, left alone, tapped or short of room. Cookers and Batches run one test body over a
 * table of kinds, while Burns, Drinks and Specials play out behaviour that belongs to single
 * kinds. A test opens a restaurant, starts a machine by a tap unless it starts by itself, lets
 * Finish run out its remaining time, and then reads states, plates and the game's lists.
 */
#include "KitchenFixture.h"
#include "game/config/ItemType.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/machines/CookingMachine.h"
#include "game/kitchen/machines/DispenserMachine.h"
#include "game/kitchen/plates/RowPlate.h"

namespace game {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

// One kind of cooker and the nodes to tap for it: the holder starts the machine, and a tap on the
// machine fills the plate.
struct CookerCase {
    const char* kind;
    int restaurant;
    const char* holder;
    const char* machine;
    const char* plate;
    // The id on the plate after serving, which may hold more than the machine's own food: the
    // patty makes 2106 because a bun, 2100, already lies there.
    int plated;
    // Seconds from done to burned for a player of tier 1, the tier that the test sets.
    float hardBurnSeconds = 12;
};

class Cookers : public KitchenFixture, public testing::WithParamInterface<CookerCase> {};

TEST_P(Cookers, CookBurnReviveAndPlate) {
    const CookerCase& c = GetParam();
    Open(c.restaurant, {.tier = 1});
    const auto& machine = kitchen->Get<CookingMachine>(c.machine);
    // Stops a row whose machine is of another kind, which would otherwise test the wrong thing and
    // might pass.
    ASSERT_EQ(machine.data.kind->name, c.kind);
    Tap(c.holder);
    EXPECT_EQ(machine.state, Working);
    Finish(c.machine);
    // Finish already ran 0.2 seconds past the end of the work. With 12 seconds to burn, this check
    // falls at 11.7 and the next, half a second later, at 12.2, so the burn is caught between the
    // two.
    Run(c.hardBurnSeconds - 0.5f);
    EXPECT_EQ(machine.state, Completed);
    Run(0.5f);
    EXPECT_EQ(machine.state, Burned);
    EXPECT_THAT(CurrentGame().burnedFoods, ElementsAre(machine.foodId));

    // Revived food is done, not raw: it gets its full time to burn again, and a single tap plates
    // it, where burned food would stay in the machine.
    MachineAt(c.machine).BackToWorkingStatus();
    EXPECT_EQ(machine.timeRemain, c.hardBurnSeconds);
    Tap(c.machine);
    EXPECT_EQ(machine.state, Standby);
    EXPECT_EQ(On(c.plate), c.plated);
}

// The kind becomes the name of the test, so it may stand in this table only once.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, Cookers,
    testing::Values(CookerCase{"BreadMachine", 1, "Bread", "Toaster1", "ToastPlate1", 1100, 15},  // It knows no tiers.
                    CookerCase{"SausageMachine", 2, "Patty", "PattyPan1", "BurgerPlate1", 2106},
                    CookerCase{"CakeMachine", 3, "Cake", "CakeOven1", "CakeStand1", 3100},
                    CookerCase{"WaffleMachine", 3, "Waffle", "WaffleIron1", "WafflePlate1", 3200},
                    CookerCase{"LobsterMachine", 4, "Lobster", "LobsterGrill1", "LobsterPlatter1", 4110, 23},
                    CookerCase{"WhippedCreamMachine", 6, "WhippedCream", "CreamWhisk1", "SundaeDoily1", 6100},
                    CookerCase{"CroissantMachine", 7, "Croissant", "CroissantOven1", "CroissantPlate1", 7100, 23},
                    CookerCase{"StewchickenMachine", 8, "ChickenStew", "StewPot1", "StewDish1", 8100},
                    CookerCase{"GrillPorkMachine", 10, "Pork", "PorkGrill1", "PaperWrap1", 11175},
                    CookerCase{"SashimiMachineController", 11, "Sashimi", "CuttingBoard1", "Slate1", 11100}),
    [](const auto& each) { return each.param.kind; });

using Burns = KitchenFixture;

TEST_F(Burns, ABurnIsPointedOutAboveTheMachineExceptOnASausageGrillInANoBurnLevel) {
    using enum TavrenMessageType;
    // Hears both messages, so a list with exactly one entry also proves that the other message was
    // not sent.
    struct Listener : IMessageHandle {
        void Handle(const Message& message) override {
            heard.emplace_back(message.type, message.Int(0), message.Position(1));
        }
        std::vector<std::tuple<TavrenMessageType, int, Vec3>> heard;
    };
    const struct {
        int restaurant;
        const char *holder, *machine;
        ConditionCode condition;
        TavrenMessageType type;
        // How far above the machine's own position the message points.
        float lift;
    } cases[] = {{1, "Bread", "Toaster1", ConditionCode::None, OnFoodBurned, 1},
                 {1, "Bread", "Toaster1", ConditionCode::NoBurn, OnConditionViolate, 1},
                 {2, "Sausage", "SausageGrill1", ConditionCode::NoToss, OnFoodBurned, 1},
                 {2, "Sausage", "SausageGrill1", ConditionCode::NoBurn, OnConditionViolate, 0}};
    for (const auto& row : cases) {
        Restart();
        Open(row.restaurant, {.condition = row.condition});
        Listener listener;
        for (const TavrenMessageType type : {OnFoodBurned, OnConditionViolate})
            MessageManager::AddSubcriber(type, listener);
        Tap(row.holder);
        Finish(row.machine);
        // Together with the 0.2 seconds from Finish, this is just enough for toast, which burns
        // after 15.
        Run(15);
        const Vec3 above = MachineAt(row.machine).GetNode().WorldPosition() + Vec3{0, row.lift, 0};
        // The message carries the level's condition as a number. Under NoToss a burn breaks no
        // rule, so it is reported as an ordinary one.
        EXPECT_THAT(listener.heard, ElementsAre(std::tuple(row.type, static_cast<int>(row.condition), above)))
            << row.machine << " " << row.lift;
    }
}

// One kind of machine that fills several plates with a single run of work.
struct BatchCase {
    const char* kind;
    int restaurant;
    const char* machine;
    const char* starter;  ///< Null for a kind that starts by itself.
    // The name without its number; the test appends 1, 2 and 3.
    std::string plate;
    // Whether a tap starts the next batch although the plates are still full.
    bool worksWithoutRoom = false;
};

class Batches : public KitchenFixture, public testing::WithParamInterface<BatchCase> {};

TEST_P(Batches, FillEveryPlateThatIsOut) {
    const BatchCase& c = GetParam();
    Win(c.restaurant, 9);
    Open(c.restaurant, {.upgrade = 2});
    const Machine& machine = MachineAt(c.machine);
    ASSERT_EQ(machine.data.kind->name, c.kind);
    // Gives a kind that starts by itself the frames to do so; the others must still stand idle.
    Run(0.2f);
    EXPECT_EQ(machine.state, c.starter ? Standby : Working);
    if (c.starter) Tap(c.starter);
    Finish(c.machine);
    // At upgrade 2 two plates are out. The third is asked for as well, to show that nothing lands
    // on it.
    EXPECT_THAT((std::vector{On(c.plate + "1"), On(c.plate + "2"), On(c.plate + "3")}),
                ElementsAre(machine.foodId, machine.foodId, 0));

    // Nobody has taken the first batch. A kind that starts by itself must pause now, and one that
    // is tapped starts only if its row says that it works without room.
    if (c.starter) Tap(c.starter);
    EXPECT_EQ(machine.state, c.worksWithoutRoom ? Working : Standby);
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, Batches,
    testing::Values(BatchCase{"FrenchFriedMachine", 2, "Fryer", "Fryer", "FriesMat"},
                    BatchCase{"IceCreamMachine", 3, "IceCreamMaker", "IceCreamMaker", "ConeStand"},
                    BatchCase{"CurryMachine", 4, "CurryPot", "CurryPot", "CurryMat", true},
                    BatchCase{"KachangMachine", 4, "IceShaver", nullptr, "IceSaucer"},
                    BatchCase{"SoupMachine", 5, "SoupKettle", nullptr, "SoupMat"},
                    BatchCase{"GreenTeaMachine", 11, "IronKettle", nullptr, "TeaSaucer"},
                    BatchCase{"TakoyakiMachineController", 13, "TakoyakiPan", "Takoyaki", "BoatTray", true},
                    BatchCase{"MisoMachineController", 14, "MisoPot", "MisoSoup", "MisoMat", true}),
    [](const auto& each) { return each.param.kind; });

using Drinks = KitchenFixture;

TEST_F(Drinks, ServingFromADispenserRestartsItsBrew) {
    for (const auto& [restaurant, name] : {std::pair{1, "CoffeeMaker"}, {9, "WineCask"}}) {
        Restart();
        Open(restaurant, {.upgrade = 3});
        const auto& machine = kitchen->Get<DispenserMachine>(name);
        Finish(name);
        Tap(name);
        // A tap without an order must not use up a drink.
        EXPECT_EQ(machine.Drinks(), 3) << "nobody has ordered";
        Order({machine.foodId, machine.foodId});
        Tap(name);
        // Sets the two servings a second apart. If only the first restarted the brew, the time
        // left would be a second short of the full duration, far outside the tolerance of 0.1.
        Run(1);
        Tap(name);
        EXPECT_EQ(machine.Drinks(), 1);
        EXPECT_NEAR(machine.timeRemain, machine.workDuration, 0.1);
        // One brew fills the machine up from 1 to 3, not by a single drink.
        Finish(name);
        EXPECT_EQ(machine.Drinks(), 3);
    }
}

TEST_F(Drinks, AFountainServesOneGlassATap) {
    Open(2, {.upgrade = 2});
    Finish("SodaFountain1");
    Order({2000});
    // The taps go to the base of the row, not to one fountain. The first serves the only order
    // from fountain 1, and the second finds no order, so fountain 2 keeps its glass.
    Tap("SodaFountain", 2);
    EXPECT_THAT(Served(), ElementsAre(2000));
    EXPECT_EQ(MachineAt("SodaFountain1").state, Working);
    EXPECT_EQ(MachineAt("SodaFountain2").state, Completed);
    EXPECT_FALSE(MachineAt("SodaFountain3").IsInPlay());
}

TEST_F(Drinks, AShakerFillsPlateAfterPlateAndStartsOverWhenTapped) {
    for (const auto& [restaurant, name, plate] :
         {std::tuple{1, "Shaker", "CocktailCoaster1"}, {12, "Teapot", "TeaCoaster1"}}) {
        Restart();
        Open(restaurant, {.upgrade = 2});
        Machine& shaker = MachineAt(name);
        // At upgrade 2 a single fill takes half of the machine's listed work time.
        EXPECT_FLOAT_EQ(shaker.workDuration, Data().GetMachineWorkTime(shaker.id) / 2);
        Finish(name);
        EXPECT_EQ(On(plate), shaker.foodId);
        Order({shaker.foodId});
        Tap(name);
        EXPECT_EQ(On(plate), 0);
        // Finish and Order have let about 0.7 seconds of the next fill go by. A full duration here
        // means that the tap began it anew.
        EXPECT_NEAR(shaker.timeRemain, shaker.workDuration, 0.1);
    }
}

using Specials = KitchenFixture;

TEST_F(Specials, AnAddOnWaitsForItsBun) {
    Open(2);
    Tap("Sausage");
    Finish("SausageGrill1");
    // No bun is out yet, so the tap leaves the sausage on the grill.
    Tap("SausageGrill1");
    EXPECT_EQ(MachineAt("SausageGrill1").state, Completed);
    Tap("HotDogBun");
    Tap("SausageGrill1");
    EXPECT_EQ(On("HotDogTray1"), 2231);
    EXPECT_EQ(On("BurgerPlate1"), 2100) << "burger buns come by themselves";
    EXPECT_EQ(On("BurgerPlate2"), 0);
}

TEST_F(Specials, AsparagusTopsADishPieceByPiece) {
    Open(8, {.upgrade = 3});
    const auto& tray = kitchen->Get<RowPlate>("AsparagusTray");
    Tap("Steamer");
    Tap("ChickenStew");
    // Waits for the steamer only; the stew has to be done by then too, or the tap on its pot would
    // plate nothing.
    Finish("Steamer");
    Tap("AsparagusTray");
    EXPECT_EQ(tray.Pieces(), 3) << "no dish is out yet";
    Tap("StewPot1");
    // The first tap lays one piece on the stew, and 8100 becomes 8974. The second finds the dish
    // topped already and takes no piece.
    Tap("AsparagusTray", 2);
    EXPECT_EQ(tray.Pieces(), 2);
    EXPECT_EQ(On("StewDish1"), 8974);
}

TEST_F(Specials, SkewersAreCookedOnlyForABareTray) {
    Open(12, {.upgrade = 2});
    Tap("Skewer");
    Finish("SkewerGrill");
    Order({12300});
    Tap("SkewerTray");
    // One skewer is sold but the tray is not bare, so the grill must refuse. Throwing away the
    // rest below frees it.
    Tap("Skewer");
    EXPECT_EQ(MachineAt("SkewerGrill").state, Standby);
    Tap("SkewerTray", 2);
    EXPECT_THAT(CurrentGame().throwFoods, ElementsAre(12300));
    Tap("Skewer");
    EXPECT_EQ(MachineAt("SkewerGrill").state, Working);
}

TEST_F(Specials, APizzaIsServedFromTheOvenAndNeverRaw) {
    constexpr int kSalamiPizza = 57371;
    Open(52, {.boosters = {ItemType::AutoServe}});
    Tap("Pizza");
    Tap("Salami");
    // The order matches the pizza on the peel exactly, yet AutoServe must leave it there while it
    // is raw.
    Order({kSalamiPizza});
    EXPECT_THAT(Served(), IsEmpty());
    Tap("PizzaPeel1");

    Tap("Pizza");
    // Keeps the next tap from pairing with the one that sent the first pizza into the oven.
    Run(0.3f);
    Tap("PizzaPeel1");
    // Toast tells its taps apart after 0.6 seconds, but here 0.3 is already too slow, so only the
    // tap that follows at once throws the pizza away.
    Run(0.3f);
    Tap("PizzaPeel1");
    EXPECT_NE(On("PizzaPeel1"), 0) << "too slow for this plate's double tap";
    Tap("PizzaPeel1");
    EXPECT_THAT(CurrentGame().throwFoods, ElementsAre(52100));

    // The pizza with salami was in the oven all along, and once baked it goes to the waiting
    // customer without a tap.
    Finish("PizzaOven1");
    EXPECT_THAT(Served(), ElementsAre(kSalamiPizza));
}

}  // namespace
}  // namespace game
