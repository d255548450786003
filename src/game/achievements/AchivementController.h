#pragma once

#include <string>
#include <vector>

#include "game/data/SaveEntries.h"

namespace game {

enum class AchivementID {
    Achivement_1,
    Achivement_2,
    Achivement_3,
    Achivement_4,
    Achivement_5,
    Achivement_6,
    Achivement_7,
    Achivement_8,
    Achivement_9,
    Achivement_10,
    Achivement_11,
    Achivement_12,
    Achivement_13,
    Achivement_14,
    Achivement_15,
    Achivement_16,
    Achivement_17,
    Achivement_18,
    Achivement_19,
    Achivement_20,
    Achivement_21,
    Achivement_22,
    Achivement_23,
    Achivement_24,
    Achivement_25,
    Achivement_26,
    Achivement_0,
};

/// What an achievement asks and pays at each of its three tiers.
struct AchivementDataDefault {
    static constexpr int kTiers = 3;

    std::string id;
    std::string AchivementName;
    std::string AchivementDes;
    std::vector<int> Target;
    std::vector<int> Reward;

    void Fields(auto& field) {
        field("id", id);
        field("AchivementName", AchivementName);
        field("AchivementDes", AchivementDes);
        field("Target", Target);
        field("Reward", Reward);
    }
};

/// Keeps the definitions of the achievements and advances their counters, which are part of the save.
class AchivementController {
public:
    static void LoadDefaultAchievement();
    /// A new player's progress.
    static AchivementDatas GetDefaultAchievement();
    static int GetAchivementCount();
    /// A missing entry is added.
    static AchivementData& GetAchivementData(AchivementID id);
    /// Null for an achievement that is not defined.
    static const AchivementDataDefault* GetAchivementDataDefault(AchivementID id);
    static bool IsClaimable(AchivementID id);
    /// Whether any is.
    static bool CheckAchivementNotification();
    /// Pays the next tier, if it is reached, and saves.
    static void Claim(AchivementID id);
    /// Reports every tier as begun, once for an installation.
    static void LogStartedOnce();

    /// A count of 0 ends the winning streak. Nothing below saves.
    static void AddAchivementProgress(AchivementID id, int count);
    static void OnServeFood(int foodId);
    static void OnCustomerServed() { AddAchivementProgress(AchivementID::Achivement_15, 1); }
    static void OnCollectLike() { AddAchivementProgress(AchivementID::Achivement_22, 1); }
    static void OnDoCombo(int combo);
    static void OnWinUseItems(const std::vector<int>& itemIds);
    /// Counts how many times over all the levels of one of the first four restaurants were won.
    static void CheckAchivementWinAllChapter(int resId);
};

}  // namespace game
