/*
 * Looks up rows of the pack table and pairs each row's item ids with their amounts.
 */
#include "game/shop/Packs.h"

#include <algorithm>

namespace game {

std::vector<ItemsPack> Pack::ItemList() const {
    std::vector<ItemsPack> items;
    // Stops at the shorter list: three ids with two amounts give at most two items.
    for (size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i) {
        if (itemAmounts[i] > 0) items.push_back({itemIds[i], itemAmounts[i]});
    }
    return items;
}

int Pack::ItemCount() const {
    int count = 0;
    for (const ItemsPack& item : ItemList()) count += item.itemQuantity;
    return count;
}

const Pack* Packs::GetPackById(std::string_view packId) const {
    // The pointer leads into the packs vector, so it must not outlive the table.
    const auto row = std::ranges::find(packs, packId, &Pack::id);
    return row == packs.end() ? nullptr : &*row;
}

Pack Packs::GetPack(std::string_view packId) const {
    const Pack* row = GetPackById(packId);
    return row ? *row : Pack{.id = std::string(packId)};
}

}  // namespace game
