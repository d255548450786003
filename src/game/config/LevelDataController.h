#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/config/LevelData.h"
#include "game/frame/Singleton.h"

namespace game {

/// Reads level records, and carries what passes between the menu and a level: the level chosen and its boosters on
/// the way in, the level won and its gold on the way out.
class LevelDataController final : public Singleton<LevelDataController> {
public:
    std::optional<LevelData> currentLevel;
    std::optional<LevelData> lastestPassedLevel;
    int collectedGold = 0;
    int collectedExperience = 0;  ///< As the win panel showed it, before the level's state rose.
    std::vector<int> items;       ///< The boosters chosen for the next level; one may be there twice.
    std::vector<int> freeItems;   ///< Those of them that a video paid for.

    /// Read once a run. These three throw std::out_of_range for a level that does not exist.
    const LevelData& GetLevelData(int chapter, int levelId);
    /// Reads the level afresh and makes it the current one.
    void LoadLevel(int chapter, int levelId);
    LevelData GetEventLevelData(int chapter, int levelId) const;

    /// All shipped levels in playing order, whatever the remote configuration says.
    const std::vector<LevelData>& LoadAllLevels();
    const std::vector<LevelData>& LoadAllEventsLevels();

    /// Forgets the level won and what it still owes the player.
    void ClearResult() {
        lastestPassedLevel.reset();
        collectedGold = collectedExperience = 0;
    }

    void AddItem(int id);
    void AddFreeItem(int id);
    void RemoveItem(int id);
    void RemoveFreeItem(int id);
    bool CheckItemActive(int id) const;
    void ConsumeItems();
    /// The unlocked booster that suits the current level best, or 0.
    int GetRecommendItemId() const;

private:
    std::map<std::pair<int, int>, LevelData> levelsData;
    std::vector<LevelData> shippedLevels;
    std::vector<LevelData> shippedEventLevels;
};

}  // namespace game
