#pragma once

#include <vector>

#include "game/level/customers/CustomerController.h"

namespace game {

/// Owns a level's seats, doors and customers. It lets one customer in after another, chooses their looks, and routes
/// each served dish to the most impatient one who wants it.
class CustomerFactory : public Component {
public:
    static inline Ref<CustomerFactory> instance;
    /// The doors lie this far left and right of the centre.
    static constexpr float kDoorX = 11.2f;

    /// A customer whom a tutorial brings in: nearly at the seat already, and with time to spare.
    struct Guest {
        int seat = 3;
        /// Where the walk starts, as a distance to the right of the seat.
        float from = 2.2f;
        int skin = 100;
        std::vector<int> foodOrders;
        float waitTimePercent = 1;

        void Fields(auto& field) {
            field("seat", seat);
            field("from", from);
            field("skin", skin);
            field("foodOrders", foodOrders);
            field("waitTimePercent", waitTimePercent);
        }
    };

    explicit CustomerFactory(bool isTut) : isTut(isTut) {}

    void SpawnWave();
    /// Ends the running wave and starts one of just this many customers.
    void SpawnAdditionWave(int numberOfCustomer);
    void SpawnGuest(const Guest& guest);
    /// Lets nobody else in and sends everyone home.
    void StopSpawn();

    /// Whether a waiting customer wants this dish.
    bool CheckFood(int foodId) const;
    void ServeFood(Food& food);
    /// The waiting customer with the least patience left, or null.
    CustomerController* GetCustomerHasShortestWaitime();

    void OnPuddingActive();
    void OnPuddingDeactive();
    void ReleaseSeat(SeatController& seat);
    void DisposeCustomer(CustomerController& customer);
    /// Announces the first customer who leaves unserved in a level that forbids it.
    void SendMessageOnCondition3Violate(Vec3 position);

    std::vector<Ref<SeatController>> seats;
    std::vector<Ref<SeatController>> freeSeats;
    std::vector<Ref<CustomerController>> activeCustomers;
    /// A wave is being let in.
    bool isWorking = false;

protected:
    void OnCreated() override;

private:
    Routine SpawnLoop(std::vector<std::vector<int>> orders);
    std::vector<std::vector<int>> DrawOrders() const;
    void SpawnCustomer(int skin, const CustomerController::Visit& visit);
    int ChooseSkin();
    /// The special skin to show off next, or 0.
    int ShowOffSkin();
    void SortByPatience();

    const bool isTut;
    std::vector<int> customerIds;
    /// The special skins that have not been shown off in this level.
    std::vector<int> skinsToShow;
    std::vector<Ref<CustomerController>> customersPool;
    /// The seat that the running wave keeps for a customer who has not yet set out.
    Ref<SeatController> reservedSeat;
    bool isViolate = false;
    bool isPuddingActive = false;
};

}  // namespace game
