#pragma once

#include "game/events/videos/AdsRewardBtnController.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The daily ladder of video rewards: four rows of five, one reward a video, with a cool-down between videos. It starts
/// again from its first row each local day.
class AdsRewardController final : public Panel {
public:
    /// The seconds until the next video may be watched.
    static double CooldownLeft();

    // It has no kind of its own, and the back key should close it as it does the other video offer.
    AdsRewardController() : Panel(UIType::FreeCoinPanel) {}

    void OnClickClaim();

private:
    void Build() override;
    void ReadProgress();
    void SetupData(Node& row) const;
    void ShowCooldown() const;
    void OnEarnReward();
    void OnCloseAds();
    /// Pays the next cell and moves the ladder on.
    void PayNextCell() const;
    /// A cell of the current row.
    AdsRewardBtnController Cell(int cell) const;

    Ref<ui::PushButton> watchBtn;
    Ref<Node> timeLeftGo;
    int adsRewardProgress = 0;
    int receivedAdsProgress = 0;
    bool isWatchedAds = false;
};

}  // namespace game
