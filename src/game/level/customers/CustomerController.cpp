/*
 * Runs one visit as a chain of routines: walk in, wait, leave. While the customer waits, each
 * served dish runs a routine of its own beside the chain and shortens the order list, which the
 * waiting loop watches. An empty list or spent patience ends the wait, and what is left in the
 * list decides between a happy and a disappointed exit. Leaving hands back the seat first and the
 * customer last, so that the factory can reuse both.
 */
#include "game/level/customers/CustomerController.h"

#include "game/achievements/AchivementController.h"
#include "game/data/DataController.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/customers/CustomerAnimationController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/customers/SeatController.h"
#include "game/level/food/Food.h"
#include "game/level/food/Product.h"
#include "game/level/food/ProductFactory.h"
#include "game/level/hud/ComboBarController.h"
#include "game/level/items/IceCreamItem.h"
#include "game/level/props/PropFactory.h"

namespace game {
namespace {

constexpr float kOrderSeconds = 0.3f;
constexpr float kTickSeconds = 0.5f;
constexpr float kFarewellSeconds = 1;
constexpr float kArrivalDistance = 0.1f;
/// Customers walk behind those who are seated, in a lane a little higher and smaller, as if further back, and step
/// forward out of it over the last stretch to their seat.
constexpr float kAisleDepth = 2;
constexpr float kLaneRise = 0.16f;
constexpr float kLaneScale = 0.88f;
constexpr float kStepDistance = 1.2f;
/// On a wide display the doors are in view, so customers fade in and out over this distance.
constexpr float kDoorwayWidth = 0.5f;

constexpr float kHeartPatience = 0.5f;
constexpr float kServeRefill = 0.2f;
/// Nobody gives up on a beginner: patience stops here in the first levels, until they are won.
constexpr float kBeginnerFloorSeconds = 0.1f;
constexpr int kBeginnerLevels = 5;

constexpr Vec3 kHead{0, 2, 0};
constexpr Vec3 kPurse{0, 1, -1};

bool IsBeginnerLevel(const LevelData& level) {
    return level.chapter == 1 && level.id <= kBeginnerLevels && level.State() == 0;
}

}  // namespace

bool CustomerController::HasUnlock(int customerId) {
    return customerId < PELLAM_SKIN_ID || DataController::instance->HasUnlockCustomerSkin(customerId);
}

void CustomerController::OnCreated() {
    gameController = CurrentGame();
    animationController = GetNode().Add<CustomerAnimationController>(customerId);
    puddingEffect = GetNode().AddChild("Frost", false).SetPosition(kHead + Vec3{0, 0, -0.5f});
    puddingEffect->Add<Image>("level/play/frost");
}

// A pooled customer comes through here again for its next visit. The visit is stored first, since
// placing on the walk reads its seat and the pudding its wait time.
void CustomerController::Init(const Visit& newVisit, bool isPuddingActive) {
    visit = newVisit;
    foodOrders = visit.foods;
    isWaiting = isLeaving = false;
    const float depth = visit.seat->GetNode().WorldPosition().z + kAisleDepth;
    GetNode().SetPosition(Vec3{visit.spawnPos, depth}).SetAlpha(0).SetActive(true);
    PlaceOnWalk(visit.spawnPos);
    isPuddingActive ? OnPuddingActive() : OnPuddingDeactive();
    StartRoutine(Act());
}

Routine CustomerController::Act() {
    co_await TakeASeat();
    co_await Waiting();
    co_await Leave();
}

Routine CustomerController::TakeASeat() {
    co_await NextFrame();
    animationController->SetSkeletonState(visit.exitPos.x < 0);
    animationController->PlayAnimation("move");
    const Vec3 seatTarget = Seat().GetNode().WorldPosition();
    co_await MoveToTarget(seatTarget.XY());
    GetNode().SetZ(seatTarget.z);
    animationController->PlayAnimation("idle");
    animationController->PlayAppearAudioClip();
    ShowOrder();
    co_await Seconds(kOrderSeconds);
    // Patience starts to count here and not during the walk, which also overrides a refill that
    // pudding gave on the way. A wait time of 30 with a share of 0.5 leaves 15 seconds. Dishes are
    // refused until the flag below is set.
    remainTime = visit.waitTime * visit.waitTimePercent;
    isWaiting = true;
}

// Walks until x is within the arrival distance, whatever the height, and takes at least one step.
// The way out uses it too: as the customer moves off from the seat, the closeness falls and the
// lane takes over again.
Routine CustomerController::MoveToTarget(Vec2 target) {
    Node& node = GetNode();
    // The node stands at the lifted position, so the lift is taken off to get back to the ground
    // point. That works because the lift depends on x alone, which it does not change.
    Vec2 ground = node.Position() - Vec2{0, kLaneRise * (1 - Closeness(node.Position().x))};
    do {
        ground = MoveTowards(ground, target, visit.speed * Time::Delta());
        PlaceOnWalk(ground);
        node.SetAlpha(Clamp01((CustomerFactory::kDoorX - std::abs(ground.x)) / kDoorwayWidth));
        co_await NextFrame();
    } while (std::abs(ground.x - target.x) > kArrivalDistance);
}

void CustomerController::PlaceOnWalk(Vec2 ground) {
    const float closeness = Closeness(ground.x);
    const Vec2 lifted = ground + Vec2{0, kLaneRise * (1 - closeness)};
    GetNode().SetPosition(lifted).SetScale(Lerp(kLaneScale, 1.f, closeness));
}

float CustomerController::Closeness(float x) const {
    // Taking off the arrival distance makes the value reach 1 where the walk stops. At 0.7 from
    // the seat it is 1 - (0.7 - 0.1) / 1.2 = 0.5, which gives half the lift, 0.08, and a scale of
    // 0.94.
    const float away = std::abs(x - Seat().GetNode().WorldPosition().x) - kArrivalDistance;
    return 1 - Clamp01(away / kStepDistance);
}

void CustomerController::ShowOrder() {
    const int total = static_cast<int>(foodOrders.size());
    Seat().ShowBoard(total);
    Seat().heartIcon->SetActive(IsObjective(ObjectiveCode::Hearts));
    if (Seat().heartIcon->IsActive()) {
        MessageManager::SendMessage({TavrenMessageType::HeartGoal, {Seat().heartIcon->WorldPosition()}});
    }
    for (int i = 0; i < total; ++i) {
        Node& slot = Seat().GetProductPos(i, total);
        Product& product = ProductFactory::instance->SpawnProductById(foodOrders[i], slot.WorldPosition(), slot);
        product.Hop();
        activeProducts.emplace_back(product);
        MessageManager::SendMessage({TavrenMessageType::OnFoodOrder, {foodOrders[i], slot.WorldPosition()}});
    }
}

// Serving shortens the list from another routine, and this loop notices on its next pass. In a
// beginner level the floor of 0.1 seconds keeps patience above zero, so the wait ends by serving
// or by StopCustomer.
Routine CustomerController::Waiting() {
    const float floor = IsBeginnerLevel(gameController->levelData) ? kBeginnerFloorSeconds : 0;
    while (remainTime > 0 && !foodOrders.empty()) {
        if (!isUnderPuddingEffect) remainTime = std::max(remainTime - Time::Delta(), floor);
        ShowPatience();
        // The flag is read second, so it is spent on the first frame below half patience and not
        // before. One offer is made until ice cream is used, which allows another.
        if (Patience() < kHeartPatience && std::exchange(canUseIceCream, false)) {
            if (auto* iceCreamItem = Find<IceCreamItem>()) iceCreamItem->CanUseIceCreamToCustomer(*this);
        }
        co_await NextFrame();
    }
    // Patience that ran out is 0 here, so a heart takes a completed order with more than half of
    // the patience left.
    if (Patience() > kHeartPatience) GiveHeart();
}

void CustomerController::ShowPatience() {
    Seat().UpdateWaitBar(Patience());
    animationController->UpdateWaitingAnimation(Patience());
    Seat().heartIcon->SetActive(Patience() >= kHeartPatience && IsObjective(ObjectiveCode::Hearts));
}

void CustomerController::GiveHeart() {
    gameController->OnCustomerGiveHeart();
    if (!IsObjective(ObjectiveCode::Hearts)) return;
    Seat().heartIcon->SetActive(false);
    PropFactory::instance->SpawnHeart(Seat().heartIcon->WorldPosition());
}

// ServeFood relies on a true answer from here: the dish has to be among the orders, or Serve finds
// no picture for it and the lookup throws.
bool CustomerController::CheckFood(int foodId) const {
    return isWaiting && std::ranges::count(foodOrders, foodId) > 0;
}

void CustomerController::ServeFood(Food& food) {
    const int value = food.GetFoodValue(gameController->isEvent) * (IsBoosterOn(ItemType::Double_Coin) ? 2 : 1);
    // Id, value and position are taken from the dish now, so the routine does not need it
    // afterwards.
    StartRoutine(Serve(food.FoodId(), value, food.GetNode().WorldPosition()));
}

Routine CustomerController::Serve(int foodId, int value, Vec3 from) {
    MessageManager::SendMessage({TavrenMessageType::OnFoodServed});
    // The board holds a picture for each open order, in the same order.
    const auto index = std::ranges::find(foodOrders, foodId) - foodOrders.begin();
    const Ref<Product> ordered = activeProducts.at(index);
    // Both lists lose the entry before the flight, so CheckFood cannot promise the same portion
    // twice. Of the orders 101, 102, 101, serving 101 takes the first and leaves 102, 101.
    foodOrders.erase(foodOrders.begin() + index);
    activeProducts.erase(activeProducts.begin() + index);

    const int combo = gameController->comboBar->Combo() + 1;
    // Gold and counts are booked before the wait below, since StopCustomer may end this routine in
    // mid-flight and drop the rest.
    gameController->IncreaseGold(value, false);
    gameController->OnFoodServed(foodId);
    AchivementController::OnServeFood(foodId);
    const Vec3 slot = ordered->GetNode().WorldPosition();
    co_await Seconds(FlyDish(*ordered, from));

    animationController->PlayAnimation("happy");
    gameController->comboBar->SpawnComboEffect(Seat().TopSlot().WorldPosition() + Vec3{0, 0.2f, -0.1f}, combo);
    if (IsObjective(ObjectiveCode::Dishes)) PropFactory::instance->SpawnDish(foodId, slot);
    // A dish gives back a fifth of the full wait, up to the full: of 20 seconds, 13 become 17, and
    // 18 become 20. The last dish gives nothing, since the wait is over.
    if (!foodOrders.empty()) remainTime = std::min(remainTime + kServeRefill * visit.waitTime, visit.waitTime);
    RearrangeBoard();
    PropFactory::instance->SpawnCoin(value, GetNode().WorldPosition() + kPurse, IsObjective(ObjectiveCode::Gold));
}

// Two pictures move at once: the one on the board shrinks in place while a copy flies to it from
// where the dish stood. Each is disposed of at its end, and the caller waits for the same time
// before it rearranges the board.
float CustomerController::FlyDish(Product& ordered, Vec3 from) {
    constexpr float kNearDistance = 1.5f, kNearSeconds = 0.15f, kFarSeconds = 0.138f;
    constexpr float kEndScale = 0.25f;
    Node& picture = ordered.GetNode();
    const Vec2 to = picture.WorldPosition().XY();
    const float seconds = (to - from.XY()).Length() < kNearDistance ? kNearSeconds : kFarSeconds;
    KillTweens(ordered);
    Animate(ordered).ScaleTo(picture, kEndScale, seconds, Ease::QuintIn).Call([&ordered] { ordered.Dispose(); });

    // It flies in front of the counter and all that stands on it.
    constexpr float kFlightDepth = -3;
    const Vec3 start{from.XY() + Vec2{0, 0.2f}, kFlightDepth};
    Product& flying = ProductFactory::instance->SpawnProductById(ordered.FoodId(), start, *GetNode().Parent());
    Animate(flying)
        .MoveToWorld(flying.GetNode(), {to, kFlightDepth}, seconds, Ease::QuadIn)
        .With()
        .ScaleTo(flying.GetNode(), kEndScale, seconds, Ease::QuintIn)
        .Call([&flying] { flying.Dispose(); });
    return seconds;
}

// Slots depend on how many pictures there are, so those that remain move to the slots for the new
// total.
void CustomerController::RearrangeBoard() {
    const int total = static_cast<int>(activeProducts.size());
    for (int i = 0; i < total; ++i) activeProducts[i]->SetParent(Seat().GetProductPos(i, total));
    Seat().FitBoard(total);
}

Routine CustomerController::Leave() {
    isWaiting = false;
    isLeaving = true;
    // The seat is free from here on, so the next customer can set out while this one still says
    // goodbye.
    CustomerFactory::instance->ReleaseSeat(Seat());
    const bool isContent = foodOrders.empty();
    if (isContent) {
        animationController->PlayHappyAudioClip();
        MessageManager::SendMessage({TavrenMessageType::OnOrderCompleted});
        co_await Seconds(kTickSeconds);
        Seat().ShowTick();
        co_await Seconds(kTickSeconds);
    } else {
        ReportUnserved();
    }
    for (Product* product : std::exchange(activeProducts, {})) product->Dispose();
    // Runs for content and unserved customers alike; the latter have also been through
    // ReportUnserved.
    gameController->OnCustomerServed();
    AchivementController::OnCustomerServed();
    Seat().CloseBoard();
    co_await Seconds(kFarewellSeconds);

    animationController->PlayAnimation(isContent ? "happy_out" : "move");
    // Half as far behind the seats as arrivals walk, so the two do not share a depth.
    GetNode().SetZ(Seat().GetNode().WorldPosition().z + kAisleDepth / 2);
    co_await MoveToTarget(visit.exitPos);
    gameController->OnCustomerLeave();
    OnPuddingDeactive();
    CustomerFactory::instance->DisposeCustomer(*this);
    GetNode().SetActive(false);
}

void CustomerController::ReportUnserved() {
    if (!gameController->isPlaying || gameController->isCheat) return;
    if (gameController->levelData.ConditionType() == ConditionCode::NoUnserved) {
        CustomerFactory::instance->SendMessageOnCondition3Violate(GetNode().WorldPosition() + kHead);
    }
    gameController->OnCustomerUnserved();
}

void CustomerController::StopCustomer() {
    // A second Leave would release the seat twice, and two customers could then be sent to it.
    if (isLeaving) return;
    remainTime = 0;
    StopAllRoutines();
    animationController->PlayAnimation("idle");
    StartRoutine(Leave());
}

// Fills patience up and holds it there for a waiting customer until the pudding ends.
void CustomerController::OnPuddingActive() {
    isUnderPuddingEffect = true;
    ResetStatusCustomer();
    puddingEffect->SetActive(true).SetScale(0);
    Animate(puddingEffect, "appear").ScaleTo(puddingEffect, 1, 0.3f, Ease::BackOut);
}

void CustomerController::OnPuddingDeactive() {
    isUnderPuddingEffect = false;
    puddingEffect->SetActive(false);
}

void CustomerController::OnIceCreamActive() {
    animationController->PlayAnimation("happy");
    canUseIceCream = true;
    ResetStatusCustomer();
}

void CustomerController::OnUseSecondChance() {
    if (!isWaiting) return;
    // Patience is a share of this wait time, so the full time and the time left have to change
    // together for the bar to show full.
    visit.waitTime = static_cast<float>(gameController->levelData.GetCustomerWaitTime());
    ResetStatusCustomer();
}

bool CustomerController::IsObjective(ObjectiveCode code) const {
    return gameController->levelData.ObjectiveType() == code;
}

}  // namespace game
