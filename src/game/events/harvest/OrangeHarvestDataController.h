#pragma once

#include "game/events/LiveEventData.h"

namespace game {

struct ItemOrangeHarvestDataDefault {
    /// The first wins at which the tier is reached, counted from the start.
    int levelCount = 0;
    /// The rubies are drawn from `rubyMin` up to, but not including, `rubyMax`.
    int rubyMin = 0;
    int rubyMax = 0;
    int energyTime = 0;
    int itemId = 0;
    int itemQuantity = 0;

    void Fields(auto& field) {
        field("levelCount", levelCount);
        field("rubyMin", rubyMin);
        field("rubyMax", rubyMax);
        field("energyTime", energyTime);
        field("itemId", itemId);
        field("itemQuantity", itemQuantity);
    }
};

struct OrangeHarvestEventData : LiveEventData {
    static constexpr int kTiers = 3;

    OrangeHarvestEventData() { level = "1_14"; }

    std::vector<ItemOrangeHarvestDataDefault> ItemOrangeHarvest;

    void Fields(auto& field) {
        LiveEventData::Fields(field);
        field("ItemOrangeHarvest", ItemOrangeHarvest);
    }
    void Check() const;
};

/// Holds the record of Orange Harvest.
class OrangeHarvestDataController : public LiveEventDataController<OrangeHarvestEventData> {
public:
    static void LoadDefaultItemOrangeData();
    /// 0 while there is no table.
    static int GetItemOrangeHarvestLength();
    static const ItemOrangeHarvestDataDefault& GetItemOrangeHarvestData(int index) {
        return Data().ItemOrangeHarvest.at(index);
    }
};

}  // namespace game
