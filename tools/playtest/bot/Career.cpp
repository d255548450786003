/*
 * Models how a player's wins, gold and upgrades grow in one restaurant without playing it. Each
 * win pays out the least it can and may be followed by shopping, all of it kept in memory; only
 * opening a level writes that state to the save and loads the scene. Wins should therefore be
 * reported in the order played, before the level they lead up to is opened.
 */
#include "playtest/bot/Career.h"

#include "engine/scene/SceneManager.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "playtest/LevelEntry.h"

namespace playtest {

using namespace game;

namespace {

int LeastReward(const LevelData& level, int state) {
    constexpr int kGoldPerHeart = 10;
    constexpr int kGoldPerDish = 5;
    // For 12 dishes this gives 60 gold, for 3 hearts 30; any other objective counts as the amount
    // of gold itself.
    const ObjectiveCode type = level.objectiveType.at(state);
    return level.objective.at(state) * (type == ObjectiveCode::Hearts   ? kGoldPerHeart
                                        : type == ObjectiveCode::Dishes ? kGoldPerDish
                                                                        : 1);
}

}  // namespace

std::vector<LevelData> ShippedLevels(int restaurantId) {
    LevelDataController& all = LevelDataController::Instance();
    std::vector<LevelData> levels =
        restaurantId >= kFirstEventChapter ? all.LoadAllEventsLevels() : all.LoadAllLevels();
    std::erase_if(levels, [&](const LevelData& level) { return level.chapter != restaurantId; });
    return levels;
}

Career::Career(RestaurantData record) : restaurant(std::move(record)) {
    // Machines and ingredients share one map, so their ids must not overlap.
    for (const MachineData& machine : restaurant.machines) upgradeLevels[machine.id] = machine.level;
    for (const IngredientData& ingredient : restaurant.ingredients) upgradeLevels[ingredient.id] = ingredient.level;
}

std::vector<Play> Career::Order(const std::vector<LevelData>& levels) {
    std::vector<Play> plays;
    for (const LevelData& level : levels) {
        // First come the states below each level's `key`, level by level, then the remaining ones,
        // one difficulty at a time across all levels. With keys 1 and 2 for levels 1 and 2, the
        // order begins 1/0, 2/0, 2/1, then 1/1.
        for (int state = 0; state < level.key; ++state) plays.push_back({level.id, state});
    }
    for (int state = 1; state < LevelData::kDifficulties; ++state) {
        for (const LevelData& level : levels) {
            if (state >= level.key && !level.IsEvent()) plays.push_back({level.id, state});
        }
    }
    return plays;
}

void Career::Win(const LevelData& level, int state) {
    // A new player is shown the upgrades around this level.
    constexpr size_t kLevelsBeforeUpgrades = 6;
    // Stored one higher than the state won, as 0 stands for a level not yet won.
    levelStates[level.id] = state + 1;
    gold += LeastReward(level, state);
    if (restaurant.id > 1 || levelStates.size() >= kLevelsBeforeUpgrades) Shop();
}

void Career::WriteToSave() const {
    GameData& save = GameStore::For(restaurant.id).gameData;
    for (int id = 1; id <= restaurant.levelProgressLock.back(); ++id) {
        // Levels not won are written as 0 too, so nothing from an earlier save remains.
        save.SetLevelState(restaurant.id, id, levelStates.contains(id) ? levelStates.at(id) : 0);
    }
    for (const auto& [id, upgrade] : upgradeLevels) {
        restaurant.IsMachineId(id) ? save.SetMachineState(id, upgrade) : save.SetIngredientState(id, upgrade);
    }
}

void Career::Open(const LevelData& level) const {
    WriteToSave();
    DataController::Instance().gameData.playerTier = 0;
    SilenceHints();
    LevelDataController::Instance().currentLevel = level;
    Time::SetScale(1);
    Scenes().LoadNow(restaurant.sceneName);
}

void Career::Shop() {
    // The map is sorted by level id, so its last entry is the highest. It must not be empty, which
    // holds because a win is recorded before shopping.
    const int highestLevel = levelStates.rbegin()->first;
    for (const auto& step : restaurant.UpgradePath()) {
        const UpgradeData& thing = Upgradable(step.id);
        int& level = upgradeLevels[step.id];
        if (level >= step.level || !thing.IsUnlocked(highestLevel)) continue;
        // The first step that is too dear ends the shopping, so gold is saved for it and not spent
        // on cheaper steps further on. The current level is the index of the next price.
        if (thing.upgradePrices.at(level) > gold) return;
        gold -= thing.upgradePrices.at(level++);
    }
}

const UpgradeData& Career::Upgradable(int id) const {
    if (const MachineData* machine = restaurant.GetMachine(id)) return *machine;
    return restaurant.RequireIngredient(id);
}

}  // namespace playtest
