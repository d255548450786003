#pragma once

#include <vector>

#include "game/kitchen/Station.h"
#include "game/level/food/Food.h"

namespace game {

/// Holds one dish between the machine that cooked it and the customer. Toppings are added to it here; a tap serves it
/// and a double tap throws it away. With the auto-serve booster it serves by itself.
class ServePlateController : public Station {
public:
    explicit ServePlateController(const StationData& data) : Station(data), id(data.machineId) {}

    void OnSelect() override { ServeFood(); }
    virtual bool CanStoreFood() const { return !activeFood; }
    /// True when the plate took the food.
    virtual bool StoreCookedFood(int foodId);
    /// True when the dish took the ingredient.
    bool AddIngredient(int ingredientId);
    virtual void ServeFood();
    void Pulse() { Hop(); }

    const int id;
    Ref<Food> activeFood;

protected:
    void OnCreated() override;
    void Update() override;
    virtual bool AutoServe();
    /// How a dish looks while it lies here.
    virtual FoodLook Look() const { return FoodLook::Served; }
    void Clear();

private:
    void Receive(Food* food, std::string_view sound);

    Ref<Node> dishPlace;
};

/// The plate under a glass of juice, which behaves like any other.
class OrangePlate : public ServePlateController {
public:
    using ServePlateController::ServePlateController;
};

using Plates = std::vector<Ref<ServePlateController>>;

// These pass over plates that are not in play.
bool AnyCanStore(const Plates& plates);
/// Puts a food on the first plate that takes it.
bool StoreOnFirstPlate(const Plates& plates, int foodId);
/// Adds an ingredient to the first dish that takes it.
bool TopFirstDish(const Plates& plates, int ingredientId);

}  // namespace game
