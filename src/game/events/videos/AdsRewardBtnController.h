#pragma once

#include <optional>

#include "game/config/Items.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One cell of the video ladder. It is empty where the ladder has no entry, and an unknown id pays a little gold.
class AdsRewardBtnController {
public:
    explicit AdsRewardBtnController(std::optional<Items> entry = {}) : entry(entry) {}

    bool HasReward() const { return entry.has_value(); }
    /// Adds the cell's picture to `row`.
    void Init(Node& row, bool isReceived, bool isNext) const;
    /// Opens the reward pop-up.
    void GetReward() const;

private:
    std::optional<Items> entry;
};

}  // namespace game
