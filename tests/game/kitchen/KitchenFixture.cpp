/*
 * Puts a chosen kitchen into a known state and offers taps and orders on it. Open prepares the
 * stored data and the level before it loads the scene, which starts from them, and only then looks
 * up the kitchen that the other methods use.
 */
#include "KitchenFixture.h"

#include "engine/scene/SceneManager.h"
#include "game/level/customers/CustomerFactory.h"
#include "playtest/LevelEntry.h"

namespace game {

void KitchenFixture::Open(int restaurant, const Setting& setting) {
    GameStore& store = GameStore::For(restaurant);
    store.currentChapter = Data().currentChapter = restaurant;
    for (const MachineData& machine : store.CurrentRestaurant().machines)
        store.SetMachineLevel(machine.id, setting.upgrade);
    Data().gameData.playerTier = setting.tier;
    // A copy of level 1-1 serves as the pattern; chapter, id and conditions are overwritten to
    // suit the test.
    LevelData level = Levels().GetLevelData(1, 1);
    level.chapter = restaurant;
    level.id = setting.level.value_or(store.GetTotalLevelsPerRestaurant(restaurant));
    level.conditionType.assign(LevelData::kDifficulties, setting.condition);
    Levels().currentLevel = level;
    playtest::SilenceHints();
    Levels().items = setting.boosters;
    Scenes().LoadNow(store.GetGamePlayScene(restaurant));
    kitchen = Find<Kitchen>();
    Step();
    // Comes after the first step, so that routines started in it are stopped too and no customers
    // arrive by themselves.
    CurrentGame().StopAllRoutines();
    seat = 0;
}

void KitchenFixture::Order(std::vector<int> foodIds) {
    CustomerFactory::instance->SpawnGuest({.seat = seat++, .from = 0, .foodOrders = std::move(foodIds)});
    Run(0.5f);
}

void KitchenFixture::Tap(std::string_view name, int times) {
    // The point is taken once, so repeated taps hit the same spot even if the node moves.
    const Vec2 point = Ref<Node>(FindNode(name))->WorldPosition().XY();
    while (times-- > 0) GameFixture::Tap(point);
}

int KitchenFixture::On(std::string_view plate) const {
    const Food* food = kitchen->Get<ServePlateController>(plate).activeFood;
    return food ? food->FoodId() : 0;
}

}  // namespace game
