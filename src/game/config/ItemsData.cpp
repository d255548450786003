/*
 * Answers questions about an item by its id, turning a failed lookup into a plain value so that
 * callers need no null check.
 */
#include "game/config/ItemsData.h"

#include "engine/core/Random.h"

namespace game {

bool ItemsData::IsItemUnlock(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item && item->IsUnlock();
}

std::string ItemsData::GetItemName(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->itemName : "";
}

std::string ItemsData::GetItemUnlockString(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->unlock : "";
}

std::string ItemsData::GetItemUnlockMessage(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->GetItemUnlockMessage() : "";
}

int ItemsData::GetItemCost(int id) const {
    const ItemData* item = GetItemDataById(id);
    // -1 keeps an unknown item apart from one that costs 0.
    return item ? item->cost : -1;
}

int ItemsData::GetItemUnitPrice(int id) const {
    const ItemData* item = GetItemDataById(id);
    return item ? item->unitPrice : -1;
}

int ItemsData::GetRandomItemId() const {
    // Unlocked ids are gathered first, so locked items do not affect the odds and Pick is not
    // given an empty list.
    std::vector<int> unlocked;
    for (const ItemData& item : items) {
        if (item.IsUnlock()) unlocked.push_back(item.id);
    }
    return unlocked.empty() ? 0 : engine::Random::Pick(unlocked);
}

void ItemsData::Check() const {
    RequireEntries("items", items.size(), 1);
    // The result is dropped; the call is made for the exception that malformed text raises.
    for (const ItemData& item : items) item.GetUnlockCondition();
}

}  // namespace game
