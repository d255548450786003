#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/config/LevelData.h"
#include "game/config/RestaurantData.h"
#include "game/data/GameData.h"
#include "game/data/SaveFile.h"

namespace game {

/// A save together with the restaurants that it tracks. DataController is the store of the ordinary restaurants and
/// EventDataController that of the event ones; this is what they share, and all that a kitchen needs of either.
///
/// Machines and ingredients are those of the restaurant `currentChapter`; asking for one that it lacks throws.
class GameStore : public Component {
public:
    /// The store that tracks a restaurant.
    static GameStore& For(int chapter);

    int currentChapter = -1;  ///< The restaurant being played or chosen last.
    Signal<> onDataChange;    ///< After each write of gold, rubies or experience.
    GameData gameData;
    std::vector<RestaurantData> restaurantDatas;

    /// Whether `gameData` is the player's yet.
    bool IsLoaded() const { return isLoaded; }
    /// The name that a save which could not be read was kept as, since this was last asked; empty if none.
    std::string TakeKeptAside() { return std::exchange(keptAside, {}); }

    // Restaurants

    const RestaurantData* GetRestaurantById(int id) const { return FindById(restaurantDatas, id); }
    const RestaurantData& RequireRestaurant(int id) const;
    const RestaurantData& CurrentRestaurant() const { return RequireRestaurant(currentChapter); }
    /// Empty for a restaurant without a record.
    std::string GetGamePlayScene(int chapter) const;
    const std::vector<int>& GetLevelProgressUnlock(int chapter) const;
    int GetTotalLevelsPerRestaurant(int chapter) const;

    // Levels and keys

    /// How often the level was won, up to 3.
    int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
    virtual void SetLevelState(int chapter, int levelId, int value) { gameData.SetLevelState(chapter, levelId, value); }
    /// The highest level that was won; 1 when none was.
    int GetHighestLevel(int chapter);
    /// Levels are played in passes: this is the first that is not ahead of the restaurant's last.
    int GetNextLevel(int chapter);
    /// The first level whose key is still to be had, else the next level.
    int GetFocusKeyLevel(int chapter);
    bool IsKeyGranted(int chapter, int levelId);
    int GetRestaurantKeyGranted(int chapterId);
    int GetTotalKeyGranted();

    // Machines and ingredients

    int GetMachineLevel(int machineId) const { return gameData.GetMachineState(machineId); }
    virtual void SetMachineLevel(int machineId, int level) { gameData.SetMachineState(machineId, level); }
    int GetIngredientLevel(int ingredientId) const { return gameData.GetIngredientState(ingredientId); }
    /// Whether it is in play at `currentLevel`, or at the highest level reached if that is higher.
    bool IsMachineUnlocked(int machineId, int currentLevel = -1);
    bool IsIngredientUnlocked(int ingredientId, int currentLevel = -1);

    /// Seconds, corrected for the player's tier unless `ignoreNoobMode`.
    float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;
    int GetMachineCount(int id) const { return CurrentRestaurant().GetMachineCount(id); }
    const std::string& GetMachineName(int id) const { return CurrentRestaurant().GetMachineName(id); }
    int GetIngredientValue(int id) const { return CurrentRestaurant().GetCurrentIngredientValue(id); }
    const std::string& GetIngredientName(int id) const { return CurrentRestaurant().GetIngredientName(id); }
    /// The gold that a dish of these ingredients pays, corrected for the player's tier.
    int GetFoodValue(std::span<const int> ingredientIds) const;

protected:
    explicit GameStore(const char* fileName);

    /// What the save keeps entries for.
    virtual SaveContent Content() const = 0;
    /// The state at which a level grants its key.
    virtual int KeyState(int chapter, int levelId) const = 0;
    virtual int Tier() const { return 0; }

    /// The preferences that mark claims which grant once, whose prizes this save holds. Each save carries their values
    /// as they are when it is made, and the load puts them back: the mark and its prize reach the disk in one write,
    /// and neither a kill between the two files, nor a failed or damaged preferences file, nor a save that waits for
    /// room while the preferences are written, can leave a prize without its mark or a mark without its prize.
    virtual const std::vector<std::string>& GuardedMarks() const;

    /// Reads and migrates the file, and puts back the marks that it carries. False, with `gameData` unchanged, if it
    /// is missing or damaged.
    bool ReadSave();
    /// A failed write is kept (`platform::WriteFileOrKeep`): the save as it was when it was asked for, so that a retry
    /// keeps to the moments that callers chose. The preferences follow, as the marks' mirror.
    bool WriteSave() const;
    void StartNewSave();

    bool isLoaded = false;

private:
    std::string keptAside;
    int ReachedLevel(int currentLevel);

    std::filesystem::path dataPath;
};

}  // namespace game
