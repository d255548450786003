#pragma once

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

// TODO(unbuilt): the achievements. These are the operations that the rest of the game calls.
class AchivementController {
public:
    static void LoadDefaultAchievement() {}
    static AchivementDatas GetDefaultAchievement() { return {}; }
    static void AddAchivementProgress(AchivementID /*id*/, int /*count*/) {}
    static void OnServeFood(int /*foodId*/) {}
    static void OnCustomerServed() {}
    static void OnCollectLike() {}
    static void OnDoCombo(int /*combo*/) {}
    static void OnWinUseItems(const std::vector<int>& /*itemIds*/) {}
    static void CheckAchivementWinAllChapter(int /*resId*/) {}
    static bool CheckAchivementNotification() { return false; }
};

}  // namespace game
