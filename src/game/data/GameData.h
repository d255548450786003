#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/SaveEntries.h"

namespace game {

struct ItemData;
struct LevelData;
struct RestaurantData;

/// The things that a save keeps an entry for.
struct SaveContent {
    std::span<const ItemData> items;
    std::span<const RestaurantData> restaurants;
    std::span<const LevelData> levels;
    AchivementDatas achievements;
};

/// Everything that is kept of a player: the main save, and the event restaurants' save too. It is plain data; the
/// rest of the game goes through DataController, which adds messages and saving.
///
/// Stamps are seconds since 2000-01-01 00:00, UTC unless noted; durations are seconds. The initial values below are
/// what a member missing from a stored text reads as; a new player's come from the second constructor.
struct GameData {
    static constexpr int kStartingEnergy = 5;
    static constexpr int kIceCreamPeriod = 1800;

    int xp = 0;
    int gold = 0;
    int ruby = 0;
    int energy = 0;
    double energyTimeStamp = 0;
    double unlimitedEnergyTimeStamp = 0;
    double IceCreamTimeStamp = 0;
    double videoRewardTimeStamp = 0;
    double videoRewardTimeStampRelax = 0;
    double pbTimeStamp = 0;       ///< Local clock.
    int unlimitedEnergyTime = 0;  ///< What was left at its stamp.
    int IceCreamTimeDuration = 0;
    int videoRewardDuration = 0;
    int videoRewardDurationRelax = 0;
    int pbTimeDuration = 0;
    std::vector<int> gameResultRecords;        ///< The last results, oldest first.
    std::vector<int> customerCollection;       ///< The customer skins owned.
    std::vector<int> restaurantRewardRecords;  ///< Entry chapter - 1 is 1 once its completion reward was taken.
    std::vector<ItemState> itemStates;
    std::vector<MachineState> machineStates;
    std::vector<IngredientState> ingredientStates;
    std::vector<LevelState> levelStates;
    AchivementDatas achivementDatas;
    std::vector<int> completedTutorials;
    int IceCreamLevel = 0;
    std::string userID;
    std::int64_t SaveTime = 0;  ///< Local clock, in ticks of 100 ns since 0001-01-01.
    float userIapValue = 0;
    std::string payingType;
    int testDATA = 0;
    int RemoveAds = 0;
    int hasClaimLoginReward = 0;
    int canShowRemoveAds = 0;
    int Subscribed = 0;
    int pbLevel = 0;
    int pbRuby = 0;
    int hasAllowATT = 0;

    // Held in memory only.
    double TimeOffline = 0;  ///< Local stamp of the last quit.
    int playerTier = 0;      ///< -1 easier, 0 normal, 1 harder.

    GameData() = default;
    /// A new player's save.
    GameData(const SaveContent& content, double utcNow);

    /// Brings a loaded save up to date with content that was added since it was written.
    void UpdateGameData(const SaveContent& content);

    int GetItemQuantity(int itemId) const;
    void AddItem(int itemId, int amount);
    void UseItem(int itemId, int amount);
    bool HasClaimFree(int itemId) const;
    void ClaimFree(int itemId);

    int GetMachineState(int machineId) const;
    void SetMachineState(int machineId, int level);
    int GetIngredientState(int ingredientId) const;
    void SetIngredientState(int ingredientId, int level);
    /// Adds an entry for a level that has none.
    int GetLevelState(int chapter, int levelId);
    void SetLevelState(int chapter, int levelId, int value);

    bool HasRestaurantRewarded(int chapterId) const;
    void SetRestaurantRewarded(int chapterId);

    /// Records one attempt at a level and lets the tier follow the run of wins or losses.
    void SaveGameResult(bool isWin, bool isUseItem);
    int PlayerTier() const { return playerTier; }
    /// The tier that the last results suggest by themselves, whatever the tier is now.
    int GetPlayerTier() const;

    /// The player's level, from 1.
    int Level() const;
    /// The level that this much experience reaches.
    static int LevelAt(int xp);
    /// What the step to the next level costs in all.
    int GetLevelUpExperience() const;
    /// The experience gained since the current level was reached.
    int GetLevelRemainExperience() const;

    std::int64_t GetTotalItem() const;
    std::int64_t GetTotalStars() const;
    std::int64_t GetTotalIngredientLevels() const;
    std::int64_t GetTotalMachineLevels() const;

    void Fields(auto& field) {
        field("xp", xp);
        field("gold", gold);
        field("ruby", ruby);
        field("energy", energy);
        field("energyTimeStamp", energyTimeStamp);
        field("unlimitedEnergyTimeStamp", unlimitedEnergyTimeStamp);
        field("IceCreamTimeStamp", IceCreamTimeStamp);
        field("videoRewardTimeStamp", videoRewardTimeStamp);
        field("videoRewardTimeStampRelax", videoRewardTimeStampRelax);
        field("pbTimeStamp", pbTimeStamp);
        field("unlimitedEnergyTime", unlimitedEnergyTime);
        field("IceCreamTimeDuration", IceCreamTimeDuration);
        field("videoRewardDuration", videoRewardDuration);
        field("videoRewardDurationRelax", videoRewardDurationRelax);
        field("pbTimeDuration", pbTimeDuration);
        field("gameResultRecords", gameResultRecords);
        field("customerCollection", customerCollection);
        field("restaurantRewardRecords", restaurantRewardRecords);
        field("itemStates", itemStates);
        field("machineStates", machineStates);
        field("ingredientStates", ingredientStates);
        field("levelStates", levelStates);
        field("achivementDatas", achivementDatas);
        field("completedTutorials", completedTutorials);
        field("IceCreamLevel", IceCreamLevel);
        field("userID", userID);
        field("SaveTime", SaveTime);
        field("userIapValue", userIapValue);
        field("payingType", payingType);
        field("testDATA", testDATA);
        field("RemoveAds", RemoveAds);
        field("hasClaimLoginReward", hasClaimLoginReward);
        field("canShowRemoveAds", canShowRemoveAds);
        field("Subscribed", Subscribed);
        field("pbLevel", pbLevel);
        field("pbRuby", pbRuby);
        field("hasAllowATT", hasAllowATT);
    }

private:
    void CalculatePlayerTier();
};

}  // namespace game
