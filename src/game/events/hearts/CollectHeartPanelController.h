#pragma once

#include "game/events/LiveEventPanel.h"
#include "game/events/hearts/CollectHeartController.h"

namespace game {

/// The track of Collect Heart. It runs its bar through the tiers reached since it was last shown, and then pays all
/// that are unclaimed in one reward pop-up.
class CollectHeartPanelController final : public LiveEventPanel {
public:
    explicit CollectHeartPanelController(CollectHeartController& menuButton);

private:
    void Build() override;
    void AddCell(int tier);
    void OnOpened() override { StartRoutine(CheckFillProcess()); }
    void OnClosing() override;
    Routine CheckFillProcess();
    void ShowTier(int tier) override;
    void DrawCells() const;
    /// Pays those of the tiers from `first` to `last` that are reached and unclaimed.
    void CollectItems(int first, int last);

    TrackProgress progress;
    /// The first tier that is not reached, or the last when all are.
    int demLevelReward;
    Ref<ScrollView> track;
    Ref<ui::RewardCell> imgReward;
    std::vector<Ref<ui::RewardCell>> CollectHeartItems;
};

}  // namespace game
