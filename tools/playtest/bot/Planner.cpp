/*
 * Turns the present state of a kitchen into a ranked list of taps. The constructor notes the
 * dishes under way and matches them to the open orders; Wishes then asks each station in play what
 * a tap on it would bring. All the Consider methods append to one list with ranks on one scale,
 * which is what makes serving, cooking and tidying comparable. Whether a topping helps is found by
 * repeating the match with the topping added.
 */
#include "playtest/bot/Planner.h"

#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/ToppingIngredient.h"
#include "game/kitchen/machines/BunMachine.h"
#include "game/kitchen/machines/DispenserMachine.h"
#include "game/kitchen/plates/AsparagusIngredientPlate.h"
#include "game/kitchen/plates/PizzaPlate.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/food/FoodFactory.h"

namespace playtest {

using namespace game;

namespace {

// A step for an order has that order's rank, from 0. These lie around them.
constexpr float kRescue = -200;
// The rank of the order is added to this, so a finished dish for rank 2 gets -98 and still
// precedes all cooking.
constexpr float kServe = -100;
// Starting a machine for order 1 gets -0.5 and precedes a topping for order 0, but starting one
// for order 2 gets 0.5 and does not.
constexpr float kHeadStart = -1.5f;  ///< A machine works by itself, so starting one goes before handiwork.
constexpr float kTidy = 4;
constexpr float kStockUp = 100;
// Wishes drops whatever has this rank or more, so it stands for a tap without a reason.
constexpr float kNever = 1000;

std::vector<const FoodBaseAsset*> OpenOrders(const KitchenData& kitchen) {
    std::vector<const CustomerController*> waiting;
    for (const auto& customer : CustomerFactory::instance->activeCustomers) {
        if (customer->isWaiting) waiting.push_back(customer);
    }
    // The index in the returned list is the rank used everywhere else. A customer who wants two
    // foods takes two ranks in a row.
    std::ranges::stable_sort(waiting, {}, &CustomerController::remainTime);
    std::vector<const FoodBaseAsset*> open;
    for (const CustomerController* customer : waiting) {
        for (const int id : customer->foodOrders) open.push_back(&kitchen.FindFood(id)->foodBase);
    }
    return open;
}

size_t CountPlates(const Plates& plates, auto test) {
    return std::ranges::count_if(plates, [&](const auto& plate) { return plate->IsInPlay() && test(*plate); });
}

}  // namespace

Planner::Planner(const Kitchen& kitchen) : kitchen(kitchen), condition(CurrentLevel().ConditionType()) {
    // The makings must be complete before the orders are matched with them.
    NoteMakings();
    orders.emplace(OpenOrders(kitchen.data), makings);
}

void Planner::NoteMakings() {
    for (const Ref<Station>& unit : kitchen.units) {
        if (unit->data.kind->family == StationFamily::Plate) {
            const Food* food = static_cast<const ServePlateController&>(*unit).activeFood;
            if (food) makings.push_back({food->IngredientIds()});
        } else if (unit->data.kind->family == StationFamily::Oven) {
            const auto& oven = static_cast<const PizzaMachine&>(*unit);
            // An oven in another state, such as a burned one, holds nothing that could be served,
            // so its order counts as lacking again. A good one counts as the whole recipe,
            // although it is still baking.
            const bool isGood = oven.state == MachineStates::Working || oven.state == MachineStates::Completed;
            if (isGood) makings.push_back({kitchen.data.FindFood(oven.activeFoodId)->foodBase.ingredientIds, true});
        }
        // This grows the list only if the unit has just added a making, so both lists keep the
        // same indices. MakingOn depends on that.
        makingPlaces.resize(makings.size(), unit);
    }
}

std::vector<Wish> Planner::Wishes() {
    for (const Ref<Station>& unit : kitchen.units) {
        if (unit->IsInPlay()) Consider(*unit);
    }
    std::erase_if(wishes, [](const Wish& wish) { return wish.rank >= kNever; });
    // Stations with equal ranks stay in the order of the kitchen's units.
    std::ranges::stable_sort(wishes, {}, &Wish::rank);
    // A plain return would copy the member. The list is given away here, so a new look at the
    // kitchen takes a new planner.
    return std::move(wishes);
}

void Planner::Consider(const Station& station) {
    const int foodId = station.data.foodId;
    if (!station.isIngredientUnlocked) return;
    switch (station.data.kind->family) {
        using enum StationFamily;
        case Plate: return ConsiderPlate(static_cast<const ServePlateController&>(station));
        case Cooker:
        case AddOn:
        case Oven: return ConsiderCooker(static_cast<const CookingMachine&>(station));
        case Holder: return ConsiderHolder(static_cast<const IngredientHolder&>(station));
        // Passing kNever means that the topping is dropped unless ConsiderTopping finds a reason
        // for it.
        case Topping: return ConsiderTopping(station, static_cast<const ToppingIngredient&>(station).plates, kNever);
        case Row:
            if (static_cast<const RowPlate&>(station).Pieces() == 0) return;
            // Pieces that go onto no other station are served straight from the row; the others
            // are toppings.
            if (station.data.to.empty()) return ServeIfWanted(station, foodId);
            return ConsiderTopping(station, static_cast<const AsparagusIngredientPlate&>(station).plates, kNever);
        case Fountain:
            if (static_cast<const Machine&>(station).state == MachineStates::Completed) ServeIfWanted(station, foodId);
            return;
        case Dispenser:
            if (static_cast<const DispenserMachine&>(station).Drinks() > 0) ServeIfWanted(station, foodId);
            return;
        case Batch:
            // Only a batch that starts by a tap on itself is considered here. One that is filled
            // from a holder is reached through ConsiderHolder.
            if (const auto& batch = static_cast<const BatchMachine&>(station);
                batch.traits.start == BatchTraits::Start::Tap) {
                ConsiderBatch(batch, batch);
            }
            return;
        case Supply:
            if (const auto* buns = dynamic_cast<const BunMachine*>(&station)) ConsiderBatch(*buns, *buns);
            return;
        case Shaker:
        case Bin: return;
    }
}

// No order's rank is added, so such a food is as pressing as a finished plate for the first order.
void Planner::ServeIfWanted(const Station& station, int foodId) {
    if (IsWanted(foodId)) wishes.push_back({&station, kServe});
}

void Planner::ConsiderPlate(const ServePlateController& plate) {
    const Food* food = plate.activeFood;
    if (!food) return;
    const auto* peel = dynamic_cast<const PizzaPlate*>(&plate);
    // While its oven is busy, the dish on a peel gets no wish at all.
    if (peel && !peel->pizzaMachine->IsMachineStandby()) return;
    const int rank = orders->RankOf(MakingOn(plate));
    if (rank != Orders::kNone) {
        // A dish that is meant for an order but is not complete yet gets no wish here; it waits
        // for its toppings.
        if (orders->FoodAt(rank) == food->FoodId()) wishes.push_back({&plate, kServe + static_cast<float>(rank)});
        return;
    }
    // A dish whose customer has left is in the way once others wait for its plate.
    const bool isInTheWay = !orders->Lacking(food->IngredientIds()[0]).empty() &&
                            !AnyCanStore(kitchen.UnitsOf<ServePlateController>(plate.data.name));
    // Under NoToss no dish is cleared away, and under NoBurn none on a peel either. A peel is
    // cleared with a single tap, any other plate with a double one.
    const bool mayGo = condition != ConditionCode::NoToss && !(peel && condition == ConditionCode::NoBurn);
    if (isInTheWay && mayGo) wishes.push_back({&plate, kTidy, !peel});
}

void Planner::ConsiderCooker(const CookingMachine& machine) {
    if (machine.state == MachineStates::Burned && condition != ConditionCode::NoToss)
        wishes.push_back({&machine, kTidy, true});
    if (machine.state != MachineStates::Completed) return;
    const bool isAboutToBurn = machine.activeClock->currentActiveClock == MachineClockController::kWarning;
    // A finished oven is served from directly, an add-on goes onto a dish that is already on a
    // plate, and any other food needs a plate with room for it.
    if (const auto* oven = dynamic_cast<const PizzaMachine*>(&machine)) return ServeIfWanted(*oven, oven->activeFoodId);
    // Near burning, the add-on is wished for even if it brings no order further, provided that
    // some plate takes it.
    if (machine.traits.isAddOn) return ConsiderTopping(machine, machine.plates, isAboutToBurn ? kRescue : kNever);
    if (AnyCanStore(machine.plates)) wishes.push_back({&machine, isAboutToBurn ? kRescue : Need(machine.foodId)});
}

void Planner::ConsiderHolder(const IngredientHolder& holder) {
    const Machine* idle = nullptr;
    size_t underWay = 0;
    for (const Ref<Machine>& machine : holder.machines) {
        if (machine->IsInPlay() && machine->state == MachineStates::Standby) idle = machine;
        // Finished food still on a machine counts too, since it will need a plate just as the food
        // being cooked will.
        underWay += machine->state == MachineStates::Working || machine->state == MachineStates::Completed;
    }
    if (!idle) return;
    const StationFamily family = idle->data.kind->family;
    if (family == StationFamily::Batch) return ConsiderBatch(holder, *idle);
    // Cook ahead only what is sure to find room, and for an order what will soon.
    const size_t room = CountPlates(idle->plates, [&](const ServePlateController& plate) {
        return family == StationFamily::AddOn ? MustTake(plate, holder.id) : plate.CanStoreFood();
    });
    // Plates whose dish is meant for an order will be cleared when it is served.
    const size_t freeSoon = CountPlates(idle->plates, [&](const ServePlateController& plate) {
        return plate.activeFood && orders->RankOf(MakingOn(plate)) != Orders::kNone;
    });
    const float rank = Need(holder.id, underWay);
    // With one free plate, one plate meant for an order and one portion under way, another portion
    // is started for an order (1 < 2), but not for stock (1 < 1).
    if (underWay < room + (rank < kStockUp ? freeSoon : 0)) wishes.push_back({&holder, rank + kHeadStart});
}

// The state and the plates are those of `machine`, but the tap goes to `trigger`, which is either
// the machine itself or the holder that feeds it.
void Planner::ConsiderBatch(const Station& trigger, const Machine& machine) {
    if (machine.state != MachineStates::Standby || !AnyCanStore(machine.plates)) return;
    wishes.push_back({&trigger, Need(machine.foodId) + kHeadStart});
}

void Planner::ConsiderTopping(const Station& source, const Plates& plates, float latest) {
    const int id = source.data.foodId;
    // Only the first plate that takes the food is examined, so a better use on a later plate does
    // not count.
    const auto plate = std::ranges::find_if(plates, [&](const auto& each) { return Takes(*each, id); });
    if (plate == plates.end()) return;
    // Takes is false for a plate without food, so the plate found has a making and the index is
    // valid.
    const size_t index = MakingOn(**plate);
    std::vector<Making> topped = makings;
    topped[index].ingredients.push_back(id);
    const Orders after = orders->With(topped);
    // Take orders {1, 2} and {1, 3} and a plate with {1}. Adding 3 moves the dish from rank 0 to
    // rank 1 and progress from 1 to 2, so the wish gets rank 1. Without the test of progress, a
    // topping that merely takes over the place of another dish would pass.
    if (after.RankOf(index) != Orders::kNone && after.Progress() > orders->Progress()) {
        latest = std::min(latest, static_cast<float>(after.RankOf(index)));
    } else if (MustTake(**plate, id)) {
        latest = std::min(latest, kStockUp);
    }
    wishes.push_back({&source, latest});
}

// With orders 0, 2 and 3 lacking the ingredient and one portion under way, the next portion is for
// order 2; with three under way it is for stock.
float Planner::Need(int ingredientId, size_t underWay) const {
    const std::vector<int> ranks = orders->Lacking(ingredientId);
    // Stocking up gives 101.5, which becomes exactly kStockUp once a caller adds the head start.
    // It also fails the `rank < kStockUp` test in ConsiderHolder.
    return underWay < ranks.size() ? static_cast<float>(ranks[underWay]) : kStockUp - kHeadStart;
}

bool Planner::Takes(const ServePlateController& plate, int ingredientId) const {
    if (!plate.activeFood) return false;
    std::vector<int> ids = plate.activeFood->IngredientIds();
    ids.push_back(ingredientId);
    return FoodFactory::instance->GetMergeFoodId(ids) != FoodFactory::kNoFood;
}

bool Planner::MustTake(const ServePlateController& plate, int ingredientId) const {
    // Takes goes first because it also rules out a plate without food, which the rest would
    // dereference. With dishes {1, 2} and {1, 2, 3}, a plate with {1} must take 2 but not 3.
    return Takes(plate, ingredientId) && std::ranges::all_of(kitchen.data.dishes, [&](const FoodBaseAsset& dish) {
               return !HoldsAll(dish.ingredientIds, plate.activeFood->IngredientIds()) ||
                      Holds(dish.ingredientIds, ingredientId);
           });
}

// For a station without a making this gives the size of the list, which is no valid rank index, so
// callers first check that there is food on the plate.
size_t Planner::MakingOn(const Station& station) const {
    return std::ranges::find(makingPlaces, &station) - makingPlaces.begin();
}

}  // namespace playtest
