#pragma once

#include <optional>

#include "game/config/Items.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The daily ladder of video rewards: four rows of five, one reward a video, with a cool-down between videos. It starts
/// again from its first row each local day.
class AdsRewardController final : public Panel {
public:
    /// The menu's button, whose red dot shows when the cool-down is over.
    static void AddMenuButton(Node& dock);

    // It has no kind of its own, and the back key should close it as it does the other video offer.
    AdsRewardController() : Panel(UIType::FreeCoinPanel) {}

    void OnClickClaim();

private:
    void Build() override;
    void ReadProgress();
    void AddCells(Node& parent) const;
    void ShowCooldown() const;
    void OnEarnReward();
    void OnCloseAds();
    /// The entry of a cell of the current row, if the ladder has one there.
    std::optional<Items> Entry(int cell) const;

    Ref<ui::PushButton> watchBtn;
    Ref<Node> timeLeftGo;
    int adsRewardProgress = 0;
    int receivedAdsProgress = 0;
    bool isWatchedAds = false;
};

}  // namespace game
