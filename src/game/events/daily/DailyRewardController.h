#pragma once

#include <vector>

#include "game/config/AdsRewards.h"
#include "game/config/Items.h"
#include "game/widgets/Widgets.h"

namespace game {

/// Four weeks of seven prizes.
struct DailyRewardObjects {
    std::vector<TavrenReward> DailyReward;

    void Fields(auto& field) { field("DailyReward", DailyReward); }
    void Check() const;
};

/// The seven-day calendar. Each local day the player may claim the next prize of the week; missed days lose nothing.
class DailyRewardController final : public Panel {
public:
    static bool CanClaimReward();
    /// The preferences that mark which prizes were paid.
    static std::vector<std::string> ClaimMarkKeys();
    static void Spawn();
    /// Opens the panel if there is a prize to claim and the player has come far enough, and says whether it did.
    static bool SpawnIfDue();

    DailyRewardController() : Panel(UIType::DailyRewardPanel) {}

    void BTN_OnClickClaimReward();

private:
    void Build() override;
    void ReadWeek();

    std::vector<Items> dailyRewards;
    /// From 1: the day to claim now, or the one claimed today.
    int currentDay = 0;
    bool canClaim = false;
};

}  // namespace game
