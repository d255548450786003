#pragma once

#include <string>
#include <vector>

#include "game/config/ItemData.h"
#include "game/config/RecordTools.h"

namespace game {

/// The table of inventory items. For an id that it does not hold, lookups answer null, false, "" or -1.
struct ItemsData {
    std::vector<ItemData> items;

    const ItemData* GetItemDataById(int id) const { return FindById(items, id); }
    bool IsItemUnlock(int id) const;
    std::string GetItemName(int id) const;
    std::string GetItemUnlockString(int id) const;
    std::string GetItemUnlockMessage(int id) const;
    int GetItemCost(int id) const;
    int GetItemUnitPrice(int id) const;
    /// One of the unlocked items, each as likely as the next; 0 while none is unlocked.
    int GetRandomItemId() const;

    /// Throws std::invalid_argument if an item's `unlock` is malformed.
    void Check() const;

    void Fields(auto& field) { field("items", items); }
};

}  // namespace game
