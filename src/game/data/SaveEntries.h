#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The entries of the save's lists.
namespace game {

/// Neither a level's state nor an upgrade level goes beyond this.
inline constexpr int kTopState = 3;

struct LevelState {
    int chapterId = 0;
    int id = 0;
    int level = 0;  ///< How often the level was won.

    void SetLevel(int value) { level = std::min(value, kTopState); }
    bool operator==(const LevelState&) const = default;

    void Fields(auto& field) {
        field("chapterId", chapterId);
        field("id", id);
        field("level", level);
    }
};

/// The upgrade level of a machine or an ingredient.
struct UpgradeState {
    int id = 0;
    int level = 0;

    void SetLevel(int value) { level = std::min(value, kTopState); }
    bool operator==(const UpgradeState&) const = default;

    void Fields(auto& field) {
        field("id", id);
        field("level", level);
    }
};
using MachineState = UpgradeState;
using IngredientState = UpgradeState;

struct ItemState {
    int id = 0;
    int quantity = 0;
    bool hasClaimFree = false;  ///< The free sample was taken.

    bool operator==(const ItemState&) const = default;

    void Fields(auto& field) {
        field("id", id);
        field("quantity", quantity);
        field("hasClaimFree", hasClaimFree);
    }
};

struct AchivementData {
    std::string id;
    int CurrentValue = 0;
    int idDone = 0;  ///< The next tier to claim; 3 when all are claimed.

    bool operator==(const AchivementData&) const = default;

    void Fields(auto& field) {
        field("id", id);
        field("CurrentValue", CurrentValue);
        field("idDone", idDone);
    }
};

struct AchivementDatas {
    std::vector<AchivementData> ListAchivementData;

    void Fields(auto& field) { field("ListAchivementData", ListAchivementData); }
};

}  // namespace game
