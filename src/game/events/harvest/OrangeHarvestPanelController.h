#pragma once

#include "game/events/LiveEventPanel.h"
#include "game/events/harvest/OrangeHarvestEventController.h"

namespace game {

/// The orchard of Orange Harvest. When the next tier is reached it harvests by itself: it fills the bar's last step,
/// waters the trees, opens the tier's box, closes and pays. Nothing can interrupt that.
class OrangeHarvestPanelController final : public LiveEventPanel {
public:
    explicit OrangeHarvestPanelController(OrangeHarvestEventController& harvest)
        : LiveEventPanel(harvest), harvest(harvest) {}

private:
    void Build() override;
    void AddOrchard();
    void AddBar(Node& parent);
    void OnOpened() override;
    std::string CountdownText() const override { return harvest.CountdownText(); }

    Routine ExplainDrops();
    Routine FillClaimRewardPreCountLevel();
    /// Waters the trees, opens the box, pays and closes.
    Routine BTN_Claim_Reward();
    Routine WaterTrees();
    /// The stage is from 1 to 4.
    void GrowTrees(int stage) const;
    void OpenBox(int tier) const;
    void BTN_Click_Tooltips(int tier) const;

    OrangeHarvestEventController& harvest;
    std::vector<Ref<Image>> trees;
    std::vector<Ref<Image>> boxRewards;
    Ref<Node> wateringCan;
    Ref<Node> shower;
    Ref<Node> drops;
};

}  // namespace game
