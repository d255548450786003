#pragma once

#include "game/events/LiveEventData.h"

namespace game {

struct ItemCollectHeartDataDefault {
    /// The hearts at which it is reached, counted from the start.
    int ticketRequire = 0;
    NamedRewards item;

    void Fields(auto& field) {
        field("ticketRequire", ticketRequire);
        field("item", item);
    }

    Items Reward() const;
};

struct CollectHeartData : LiveEventData {
    static constexpr int kTiers = 20;

    std::vector<ItemCollectHeartDataDefault> ItemCollectHeart;

    void Fields(auto& field) {
        LiveEventData::Fields(field);
        field("ItemCollectHeart", ItemCollectHeart);
    }
    void Check() const;
    const ItemCollectHeartDataDefault& GetItemCollectHeartData(int index) const { return ItemCollectHeart.at(index); }
};

/// Holds the record of Collect Heart, which unlike the other events also stops when its window closes.
class CollectHeartDataController : public LiveEventDataController<CollectHeartData> {
public:
    static void LoadDefaultCollectHeartData();
    static bool GetActiveEvent() { return Data().active && Data().IsInWindow(); }
};

}  // namespace game
