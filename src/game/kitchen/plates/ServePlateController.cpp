/*
 * Holds at most one dish, in activeFood. Food arrives through Receive(), whether freshly cooked or
 * merged with a topping, and leaves through Clear(); these two keep the plate tappable just while
 * it holds a dish. The free functions at the end offer a food or topping to a list of plates in
 * order.
 */
#include "game/kitchen/plates/ServePlateController.h"

#include "game/config/ItemType.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/food/FoodFactory.h"

namespace game {

void ServePlateController::OnCreated() {
    Station::OnCreated();
    SetTappable(false);
    AddPicture(GetNode(), "Plate", StationSprite(data));
    dishPlace = GetNode().AddChild("Place").SetPosition(data.foodAt);
    // Only some stations have a front picture; without one the sprite is null and the layer is
    // left out.
    if (const Sprite* front = StationSprite(data, "_front")) AddPicture(GetNode(), "Front", front);
}

bool ServePlateController::StoreCookedFood(int foodId) {
    if (activeFood) return false;
    Receive(FoodFactory::instance->SpawnFoodById(foodId, *dishPlace), "sfx/plate");
    return activeFood != nullptr;
}

bool ServePlateController::AddIngredient(int ingredientId) {
    // A null result means no dish or a refused topping. Receive() ignores null, so the present
    // dish stays as it was.
    Food* merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
    Receive(merged, "sfx/topping");
    return merged != nullptr;
}

void ServePlateController::Receive(Food* food, std::string_view sound) {
    if (!food) return;
    activeFood = food;
    food->Show(Look());
    food->Hop();
    SetTappable(true);
    PlaySound(sound);
}

void ServePlateController::ServeFood() {
    // The dish stays on the plate unless OnClick() returns true.
    if (activeFood && activeFood->OnClick()) Clear();
}

void ServePlateController::Clear() {
    activeFood = nullptr;
    SetTappable(false);
    PlaySound("sfx/serve");
}

void ServePlateController::Update() {
    if (IsBoosterOn(ItemType::AutoServe) && AutoServe()) Sparkle();
}

bool ServePlateController::AutoServe() {
    constexpr int kUnbakedPizzaPlateId = 5235;
    // The plate with this id never serves by itself, even with the booster on.
    if (id == kUnbakedPizzaPlateId || !activeFood || !IsWanted(activeFood->FoodId())) return false;
    ServeFood();
    return true;
}

bool AnyCanStore(const Plates& plates) {
    return std::ranges::any_of(plates, [](const auto& plate) { return plate->IsInPlay() && plate->CanStoreFood(); });
}

bool StoreOnFirstPlate(const Plates& plates, int foodId) {
    // Stops at the first plate that takes the food, so no more than one is filled. Plates out of
    // play are not asked, and an empty list gives false.
    return std::ranges::any_of(plates,
                               [=](const auto& plate) { return plate->IsInPlay() && plate->StoreCookedFood(foodId); });
}

bool TopFirstDish(const Plates& plates, int ingredientId) {
    return std::ranges::any_of(
        plates, [=](const auto& plate) { return plate->IsInPlay() && plate->AddIngredient(ingredientId); });
}

}  // namespace game
