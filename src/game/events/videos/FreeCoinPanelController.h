#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// Offers a sum of gold for a video, to a player who is short of it. It asks for one video only.
class FreeCoinPanelController final : public Panel {
public:
    explicit FreeCoinPanelController(int rewardAmount) : Panel(UIType::FreeCoinPanel), rewardAmount(rewardAmount) {}

    void OnClickClaim();

private:
    void Build() override;
    void OnEarnReward();
    void Pay();

    int rewardAmount;
    Ref<ui::PushButton> videoRewardBtn;
};

}  // namespace game
