/*
 * Feeds a level with customers. A wave text is drawn into one order per customer, and a routine
 * lets them in one by one: it reserves a free seat, picks a door, times the walk and takes a
 * customer from the pool or makes one. The seat belongs to that customer until the visit ends, and
 * the customer returns to the pool later, after the walk out. Serving and pudding work on the list
 * of active customers.
 */
#include "game/level/customers/CustomerFactory.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/LevelContext.h"
#include "game/level/customers/OrderFactory.h"
#include "game/level/customers/SeatController.h"
#include "game/level/food/Food.h"
#include "game/level/food/ProductFactory.h"

namespace game {
namespace {

constexpr float kSeatXs[] = {-5.4f, -1.2f, 3.0f, 7.2f};
constexpr float kWaistY = 0.3f;
constexpr float kSeatDepth = 20;
constexpr int kFirstSkin = 100;
constexpr int kOrdinarySkins = 12;
constexpr int kRightDoorPercent = 51;

constexpr float kGuestSpeed = 2.75f;
constexpr float kGuestWaitTime = 30;

/// Counts from 1, when a special skin is won, to the last show-off.
constexpr const char* kShowOffKey = "showoff_skin";
constexpr int kLastShowOff = 4;

/// A level with a second set of waves turns to it once the player is this far into the restaurant.
int SecondWavesFrom(int chapter) {
    return chapter == 1 ? 5 : 12;
}

// This many customers are cut from the end of the wave in a tutorial, when the level has two sets
// of waves.
int GuestsOf(const LevelData& level) {
    return level.chapter == 1 && level.id == 13 ? 2 : 1;
}

float CalculateCustomerMoveTime(Vec2 from, Vec2 to, float speed) {
    return (to - from).Length() / speed;
}

}  // namespace

void CustomerFactory::OnCreated() {
    instance = this;
    for (const float x : kSeatXs) {
        Node& seat = GetNode().AddChild("Seat" + std::to_string(seats.size() + 1));
        seats.emplace_back(seat.SetPosition(Vec3{x, kWaistY, kSeatDepth}).Add<SeatController>());
    }
    freeSeats = seats;
    for (int i = 0; i < kOrdinarySkins; ++i) customerIds.push_back(kFirstSkin + i);
    for (const int skin : {CustomerController::PELLAM_SKIN_ID, CustomerController::SANTA_SKIN_ID}) {
        if (!CustomerController::HasUnlock(skin)) continue;
        customerIds.push_back(skin);
        skinsToShow.push_back(skin);
    }
}

void CustomerFactory::SpawnWave() {
    StartRoutine(SpawnLoop(DrawOrders()));
}

void CustomerFactory::SpawnAdditionWave(int numberOfCustomer) {
    StopAllRoutines();
    // The stopped loop may have taken a seat for a customer who has not set out. Without this it
    // would stay taken, and the level would go on with one seat fewer.
    if (reservedSeat) ReleaseSeat(*std::exchange(reservedSeat, nullptr));
    const auto wave = DrawOrders();
    std::vector<std::vector<int>> orders;
    // Orders repeat when the wave is shorter than the number asked for: three orders for five
    // customers come as 0, 1, 2, 0, 1.
    for (int i = 0; i < numberOfCustomer && !wave.empty(); ++i) orders.push_back(wave[i % wave.size()]);
    StartRoutine(SpawnLoop(std::move(orders)));
}

std::vector<std::vector<int>> CustomerFactory::DrawOrders() const {
    const LevelData& level = CurrentLevel();
    const bool hasTwoSets = level.waves.size() >= 2 * LevelData::kDifficulties;
    const bool isSecondSet =
        hasTwoSets && DataController::instance->GetHighestLevel(level.chapter) >= SecondWavesFrom(level.chapter);
    // The second set follows the first in the list, so the same difficulty lies kDifficulties
    // entries further on.
    const std::string& wave = level.waves.at(level.Difficulty() + (isSecondSet ? LevelData::kDifficulties : 0));
    const auto menu = [](int type) { return ProductFactory::instance->GetProductByType(type); };
    return OrderFactory(wave, level.GetFoodSpawnPercent(), menu, hasTwoSets && isTut ? GuestsOf(level) : 0).orders;
}

Routine CustomerFactory::SpawnLoop(std::vector<std::vector<int>> orders) {
    isWorking = true;
    const LevelData& level = CurrentLevel();
    const auto interval = static_cast<float>(level.GetCustomerAppearInterval());
    for (const std::vector<int>& order : orders) {
        while (freeSeats.empty()) co_await Seconds(1);
        reservedSeat = Random::Pick(freeSeats);
        std::erase(freeSeats, reservedSeat);
        const float doorX = Random::Range(0, 100) < kRightDoorPercent ? kDoorX : -kDoorX;
        const float walk =
            CalculateCustomerMoveTime({doorX, kWaistY}, reservedSeat->GetNode().Position(), level.GetCustomerSpeed());
        // A short walk starts late, so that customers sit down an interval apart.
        if (walk < interval) co_await Seconds(interval - walk);
        SpawnCustomer(ChooseSkin(), {.spawnPos = {doorX, kWaistY},
                                     .exitPos = {-doorX, kWaistY},
                                     .seat = std::exchange(reservedSeat, nullptr),
                                     .foods = order,
                                     .speed = level.GetCustomerSpeed(),
                                     .waitTime = static_cast<float>(level.GetCustomerWaitTime())});
        // The waits before and after a spawn add up to the interval, unless the minimum of one
        // second here stretches it. With an interval of 5, a walk of 2 seconds waits 3 before and
        // 2 after, and a walk of 9 seconds waits 0 before and 5 after.
        co_await Seconds(std::max(std::min(walk, interval), 1.f));
    }
    isWorking = false;
}

void CustomerFactory::SpawnGuest(const Guest& guest) {
    // An index outside the seats throws. A guest from the right leaves through the left door and
    // the other way round: the default guest starts at 7.2 + 2.2 = 9.4 and leaves towards -11.2.
    const Ref<SeatController> seat = seats.at(guest.seat);
    std::erase(freeSeats, seat);
    SpawnCustomer(guest.skin, {.spawnPos = seat->GetNode().Position() + Vec2{guest.from, 0},
                               .exitPos = {guest.from > 0 ? -kDoorX : kDoorX, kWaistY},
                               .seat = seat,
                               .foods = guest.foodOrders,
                               .speed = kGuestSpeed,
                               .waitTime = kGuestWaitTime,
                               .waitTimePercent = guest.waitTimePercent});
}

void CustomerFactory::SpawnCustomer(int skin, const CustomerController::Visit& visit) {
    // A customer's skin is fixed when it is made, so the pool is searched for the same skin.
    const auto pooled = std::ranges::find_if(customersPool, [&](auto& each) { return each->customerId == skin; });
    const Ref<CustomerController> customer =
        pooled != customersPool.end() ? *pooled : GetNode().AddChild("Customer").Add<CustomerController>(skin);
    std::erase(customersPool, customer);
    activeCustomers.push_back(customer);
    customer->Init(visit, isPuddingActive);
}

int CustomerFactory::ChooseSkin() {
    if (const int special = ShowOffSkin()) return special;
    std::vector<int> candidates = customerIds;
    for (const CustomerController* customer : activeCustomers) std::erase(candidates, customer->customerId);
    return Random::Pick(candidates.empty() ? customerIds : candidates);
}

// Uses up one count per show-off, so the counter moves from 1 to 5 and rests there. It stays put
// when this level has no special skin left to show. A return of 0 sends ChooseSkin on to the
// ordinary draw.
int CustomerFactory::ShowOffSkin() {
    const int showOff = Prefs().GetInt(kShowOffKey);
    if (showOff < 1 || showOff > kLastShowOff || skinsToShow.empty()) return 0;
    Prefs().SetInt(kShowOffKey, showOff + 1);
    const int skin = skinsToShow.front();
    std::erase(skinsToShow, skin);
    return skin;
}

void CustomerFactory::StopSpawn() {
    StopAllRoutines();
    isWorking = false;
    // The list is emptied first, so no dish reaches those who are leaving, and the loop below runs
    // over a list that nothing else changes.
    const auto customers = std::exchange(activeCustomers, {});
    std::for_each(customers.rbegin(), customers.rend(), [](CustomerController* each) { each->StopCustomer(); });
}

bool CustomerFactory::CheckFood(int foodId) const {
    return std::ranges::any_of(activeCustomers, [&](const auto& customer) { return customer->CheckFood(foodId); });
}

// Compares seconds left, not shares, and reorders the active list itself. Those still walking or
// leaving are in it too, so callers go on to look for one who is waiting.
void CustomerFactory::SortByPatience() {
    std::stable_sort(activeCustomers.begin(), activeCustomers.end(),
                     [](const auto& a, const auto& b) { return a->remainTime < b->remainTime; });
}

void CustomerFactory::ServeFood(Food& food) {
    SortByPatience();
    const auto found =
        std::ranges::find_if(activeCustomers, [&](auto& each) { return each->CheckFood(food.FoodId()); });
    if (found != activeCustomers.end()) (*found)->ServeFood(food);
}

CustomerController* CustomerFactory::GetCustomerHasShortestWaitime() {
    SortByPatience();
    const auto found = std::ranges::find_if(activeCustomers, [](auto& each) { return each->isWaiting; });
    return found == activeCustomers.end() ? nullptr : found->Get();
}

void CustomerFactory::OnPuddingActive() {
    isViolate = false;
    isPuddingActive = true;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
    isPuddingActive = false;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingDeactive();
}

void CustomerFactory::ReleaseSeat(SeatController& seat) {
    freeSeats.emplace_back(seat);
}

// Called at the end of the walk out, well after the seat was released. After StopSpawn the active
// list no longer holds the customer, and the erase does nothing.
void CustomerFactory::DisposeCustomer(CustomerController& customer) {
    customersPool.emplace_back(customer);
    std::erase(activeCustomers, &customer);
}

void CustomerFactory::SendMessageOnCondition3Violate(Vec3 position) {
    // Sets the flag and tests its old value, so the first call announces and later ones return
    // until a new pudding resets it.
    if (std::exchange(isViolate, true)) return;
    AudioController::Vibrate();
    AnnounceViolation(position);
}

}  // namespace game
