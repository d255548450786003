#pragma once

#include <string>

namespace game {

/// One inventory item: its name, its prices in rubies and the level that opens it.
struct ItemData {
    struct UnlockCondition {
        int chapter = 0;
        int level = 0;
    };

    int id = 0;
    std::string itemName;
    std::string unlock;  ///< "<chapter>_<level>": the item opens once that level can be played.
    int cost = 0;
    int unitPrice = 0;

    const std::string& Unlock() const { return unlock; }
    UnlockCondition GetUnlockCondition() const;
    bool IsUnlock() const;
    /// Tells the player, in the current language, which level opens the item.
    std::string GetItemUnlockMessage() const;

    void Fields(auto& field) {
        field("id", id);
        field("itemName", itemName);
        field("unlock", unlock);
        field("cost", cost);
        field("unitPrice", unitPrice);
    }
};

}  // namespace game
