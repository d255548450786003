#pragma once

namespace game {

/// So many of one item or reward.
struct Items {
    int itemId = 0;
    int itemQuantity = 0;

    bool operator==(const Items&) const = default;

    void Fields(auto& field) {
        field("itemId", itemId);
        field("itemQuantity", itemQuantity);
    }
};

/// One line of a pack's contents.
using ItemsPack = Items;

}  // namespace game
