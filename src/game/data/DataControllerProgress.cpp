/*
 * Answers what the player has reached from the save's keys, levels and id lists. Restaurants open
 * by total keys, and the analytics see restaurant and level as one running number. Of the changes
 * made here only a restaurant's reward saves itself; skins and tutorials wait for the caller's
 * SaveData.
 */
#include <numeric>

#include "game/data/DataController.h"

// What the player has reached: restaurants, upgrades, skins and tutorials.
namespace game {
namespace {

/// The levels of each restaurant as the analytics count them. Entry 0 is no restaurant.
constexpr std::array countLevelChap = {0, 15, 30, 40, 40, 40, 40, 30, 30, 30, 30, 30, 30, 30, 40, 20, 20};
constexpr int kLastCountedChapter = 15;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Each price is held against the whole purse, so the ids are affordable singly, not necessarily
// together.
template <class Record>
std::vector<int> AffordableIds(const std::vector<Record>& records, int gold) {
    std::vector<int> ids;
    for (const Record& record : records) {
        if (record.UpgradePrice() <= gold) ids.push_back(record.id);
    }
    return ids;
}

}  // namespace

std::vector<int> DataController::GetAllUpgradeableMachines() const {
    return AffordableIds(CurrentRestaurant().machines, Gold());
}

std::vector<int> DataController::GetAllUpgradeableIngredients() const {
    return AffordableIds(CurrentRestaurant().ingredients, Gold());
}

bool DataController::IsRestaurantUnlocked(int id) {
    const RestaurantData* restaurant = GetRestaurantById(id);
    return restaurant && GetTotalKeyGranted() >= restaurant->keyRequired;
}

bool DataController::HasRestaurantRewarded(int chapterId) {
    // Older versions kept this in the preferences.
    if (Prefs().GetInt(fmt::format("res_reward{}", chapterId)) == 1) gameData.SetRestaurantRewarded(chapterId);
    // The preference stays set, so a copied mark that was never saved is copied again at the next
    // call.
    return gameData.HasRestaurantRewarded(chapterId);
}

void DataController::SetRestaurantRewarded(int chapterId) {
    gameData.SetRestaurantRewarded(chapterId);
    SaveData(true);
}

// Adds up the restaurants before this one: level 5 of restaurant 3 is 0 + 15 + 30 + 5 = 50. Past
// the table's end the answer is 0.
int DataController::LevelChange(int chapter, int id) {
    if (chapter >= std::ssize(countLevelChap)) return 0;
    return std::accumulate(countLevelChap.begin(), countLevelChap.begin() + std::max(chapter, 0), id);
}

int DataController::GetMaxPassedLevelToInt() {
    const int keys = GetTotalKeyGranted();
    int chapter = 0;
    // Stops at the first restaurant that is missing or short of keys, even if a later one would
    // need fewer.
    while (chapter < kLastCountedChapter) {
        const RestaurantData* next = GetRestaurantById(chapter + 1);
        if (!next || keys < next->keyRequired) break;
        ++chapter;
    }
    if (chapter == 0) return 1;
    const int number = LevelChange(chapter, GetHighestLevel(chapter));
    // LevelChange(2, 1) is 16; while that level's state is still 0, the answer is 15, the last
    // level of restaurant 1.
    const bool secondIsOnlyOpen = number == LevelChange(2, 1) && GetLevelState(2, 1) == 0;
    return secondIsOnlyOpen ? number - 1 : number;
}

void DataController::AddCustomerSkin(int customerId) {
    if (!HasUnlockCustomerSkin(customerId)) gameData.customerCollection.push_back(customerId);
}

bool DataController::HasUnlockCustomerSkin(int customerId) const {
    return Contains(gameData.customerCollection, customerId);
}

bool DataController::HasCompletedTutorial(int id) const {
    return Contains(gameData.completedTutorials, id);
}

void DataController::CompleteTutorial(int id) {
    if (!HasCompletedTutorial(id)) gameData.completedTutorials.push_back(id);
}

}  // namespace game
