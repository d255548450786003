#pragma once

#include "game/events/LiveEventController.h"
#include "game/events/harvest/OrangeHarvestDataController.h"

namespace game {

/// The menu button of Orange Harvest. Each first win grows the orange trees a step and each loss of a new level costs a
/// drop of water; with no drops left they fall back to the last harvest. The three tiers are harvested in order.
class OrangeHarvestEventController final : public LiveEventController {
public:
    static constexpr int kTiers = OrangeHarvestEventData::kTiers;
    /// 1 after the first counted loss, 2 once the drops were explained.
    static constexpr const char* kFirstLossKey = "FirstLoseOrangeHarvest";
    /// The closed box of each tier.
    static constexpr const char* kBoxes[kTiers] = {"icons/chest_wood", "icons/chest_teal", "icons/chest_royal"};

    explicit OrangeHarvestEventController(Node& dock);

    /// How many tiers were harvested.
    static int Harvested();
    /// The preferences that mark which tiers were paid.
    static std::vector<std::string> ClaimMarkKeys();
    /// Whether the next tier is reached.
    bool IsRipe() const;
    /// Opens the reward pop-up for the next tier, which counts as harvested once that has paid.
    void Harvest();
    /// Opens the panel, which harvests, if the next tier is reached. Says whether it did.
    bool ClaimRewardPreCountLevel();
    /// After a claim in the reward pop-up: shows the finished orchard once, or goes on to the next tier.
    void ContinueClaims();
    std::string CountdownText() const override { return HolidayTimeText(event.SecondsLeft()); }

private:
    const LiveEventData& Data() const override { return OrangeHarvestDataController::Data(); }
    Panel& CreatePanel() override;
    void RefreshButton() override;
    void OnFirstTap() override;
    void OnStarted() override;
    bool CheckCanClaimReward() const { return !YieldsToFullPiggy() && IsRipe(); }
    void FillButtonPreLevelPlay() const;
    /// Shows the box of the next tier, if one is left.
    void CheckBoxRewardEnable() const;

    Ref<ui::ProgressBar> prgImg;
    Ref<Image> imgBoxReward;
    Ref<Text> dropsLeft;
};

}  // namespace game
