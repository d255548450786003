#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/config/LevelData.h"

namespace game {

class CustomerAnimationController;
class Food;
class GameController;
class Product;
class SeatController;

/// One customer, from door to door: walks to a seat, shows an order, loses patience while waiting, pays for each dish,
/// gives a heart for quick service and walks out. The `CustomerFactory` makes, seats and reuses them.
class CustomerController : public Component {
public:
    static constexpr int PELLAM_SKIN_ID = 310000;
    static constexpr int SANTA_SKIN_ID = 320000;

    /// What one visit is like.
    struct Visit {
        Vec2 spawnPos;
        Vec2 exitPos;
        Ref<SeatController> seat;
        std::vector<int> foods;
        float speed = 2;
        /// Full patience, in seconds.
        float waitTime = 15;
        /// The share of it that the customer sits down with.
        float waitTimePercent = 1;
    };

    explicit CustomerController(int customerId) : customerId(customerId) {}

    /// Whether the player may meet a customer of this skin.
    static bool HasUnlock(int customerId);

    void Init(const Visit& newVisit, bool isPuddingActive);
    /// Whether the customer is waiting for this dish.
    bool CheckFood(int foodId) const;
    void ServeFood(Food& food);
    /// Sends the customer home, whatever is under way.
    void StopCustomer();

    void OnPuddingActive();
    void OnPuddingDeactive();
    void OnIceCreamActive();
    void OnUseSecondChance();
    void ResetStatusCustomer() { remainTime = visit.waitTime; }

    float Patience() const { return remainTime / visit.waitTime; }
    SeatController& Seat() const { return *visit.seat; }

    const int customerId;
    float remainTime = 0;
    bool isWaiting = false;
    bool isLeaving = false;
    /// The dishes still to be served, and their pictures on the board.
    std::vector<int> foodOrders;
    std::vector<Ref<Product>> activeProducts;

protected:
    void OnCreated() override;

private:
    Routine Act();
    Routine TakeASeat();
    Routine Waiting();
    Routine Leave();
    Routine MoveToTarget(Vec2 target);
    /// Puts the customer at `ground`, lifted into the lane behind the seats as far as it is from its own.
    void PlaceOnWalk(Vec2 ground);
    /// How far the customer has stepped out of the lane, from 0 in it to 1 at the seat.
    float Closeness(float x) const;
    Routine Serve(int foodId, int value, Vec3 from);

    void ShowOrder();
    void ShowPatience();
    void GiveHeart();
    void ReportUnserved();
    /// Flies the dish to its picture, and returns how long that takes.
    float FlyDish(Product& ordered, Vec3 from);
    void RearrangeBoard();
    bool IsObjective(ObjectiveCode code) const;

    Visit visit;
    Ref<GameController> gameController;
    Ref<CustomerAnimationController> animationController;
    Ref<Node> puddingEffect;
    bool isUnderPuddingEffect = false;
    bool canUseIceCream = true;
};

}  // namespace game
