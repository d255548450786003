#pragma once

#include <vector>

namespace game {

struct TavrenReward {
    int ItemID = 0;
    int Quantity = 0;

    void Fields(auto& field) {
        field("ItemID", ItemID);
        field("Quantity", Quantity);
    }
};

/// The daily ladder of video rewards: four rows of five.
struct AdsRewards {
    std::vector<TavrenReward> AdsReward;

    void Fields(auto& field) { field("AdsReward", AdsReward); }
};

}  // namespace game
