#pragma once

#include "game/events/LiveEventPanel.h"
#include "game/events/hearts/CollectHeartController.h"
#include "game/events/hearts/ItemCollectHeartController.h"

namespace game {

/// The track of Collect Heart. It runs its bar through the tiers reached since it was last shown, and then pays all
/// that are unclaimed in one reward pop-up.
class CollectHeartPanelController final : public LiveEventPanel {
public:
    explicit CollectHeartPanelController(CollectHeartController& menuButton);

    void OnHide() override;

private:
    void Build() override;
    void Inititems();
    void OnOpened() override { StartRoutine(CheckFillProcess()); }
    void OnClosing() override;
    Routine CheckFillProcess();
    void ShowTier(int tier) override;
    /// Pays the tiers that are reached and unclaimed.
    void SaveItemCanCollect() const;
    void ShowMaxIfFinished() const;

    TrackProgress progress;
    /// The first tier that is not reached, or the last when all are.
    int demLevelReward;
    Ref<ScrollView> track;
    Ref<ui::RewardCell> imgReward;
    std::vector<Ref<ItemCollectHeartController>> CollectHeartItems;
    Ref<ItemCollectHeartController> chest;
};

}  // namespace game
