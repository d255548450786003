/*
 * Answers questions about the level being played by combining its chapter and id with the kitchen
 * data, the save and the factories. The functions keep no state of their own: each call starts
 * again from the shared instances, so the answers follow a change of level or upgrade.
 */
#include "game/kitchen/KitchenContext.h"

#include "game/config/LevelDataController.h"
#include "game/data/GameStore.h"
#include "game/frame/AudioController.h"
#include "game/kitchen/KitchenArt.h"
#include "game/kitchen/TrashBinController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/food/FoodFactory.h"

namespace game {

const LevelData& CurrentLevel() {
    // Throws std::bad_optional_access while no level is set, and so do the functions that build on
    // this one.
    return LevelDataController::instance->currentLevel.value();
}

const KitchenData& CurrentKitchen() {
    return KitchenData::Load(CurrentLevel().chapter);
}

GameStore& CurrentStore() {
    return GameStore::For(CurrentLevel().chapter);
}

int MachineLevel(int machineId) {
    return CurrentStore().GetMachineLevel(machineId);
}

int UnitsInPlay(int machineId) {
    GameStore& store = CurrentStore();
    // A locked machine counts as 0 units, whatever number the save holds.
    return store.IsMachineUnlocked(machineId, CurrentLevel().id) ? store.GetMachineCount(machineId) : 0;
}

bool IsIngredientInPlay(int ingredientId) {
    return CurrentStore().IsIngredientUnlocked(ingredientId, CurrentLevel().id);
}

bool IsBoosterOn(int itemId) {
    return LevelDataController::instance->CheckItemActive(itemId);
}

bool IsWanted(int foodId) {
    // Without a customer factory nothing is wanted.
    return CustomerFactory::instance && CustomerFactory::instance->CheckFood(foodId);
}

void ServeFresh(int foodId, Node& from) {
    // `ServeFood` takes a real food, so one is spawned for the handover and disposed of right
    // after.
    const Ref<Food> food = FoodFactory::instance->SpawnFoodById(foodId, from);
    CustomerFactory::instance->ServeFood(*food);
    food->DisposeFood();
}

void TossInBin(int foodId) {
    Ref<TrashBinController>(Find<TrashBinController>())->TossTrash(foodId);
}

const Sprite* IngredientSprite(int ingredientId, std::string_view ending) {
    const KitchenData& kitchen = CurrentKitchen();
    const std::string name = kitchen.Ingredient(ingredientId).stem + std::string(ending);
    return FindKitchenSprite(kitchen.restaurant.id, name, CurrentStore().GetIngredientLevel(ingredientId));
}

const Sprite* StationSprite(const StationData& station, std::string_view ending) {
    // Machine id 0 means that the station follows no machine; level 0 then looks up just the
    // unnumbered sprite.
    const int level = station.machineId ? MachineLevel(station.machineId) : 0;
    return FindKitchenSprite(CurrentLevel().chapter, station.stem + std::string(ending), level);
}

void PlaySound(std::string_view name) {
    AudioController::PlaySfx(name);
}

}  // namespace game
