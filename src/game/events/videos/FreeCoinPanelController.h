#pragma once

#include "game/menu/rewards/RewardPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {

/// Offers a sum of gold, or of rubies, for a video. It asks for one video only.
class FreeCoinPanelController final : public Panel {
public:
    enum class Currency { Gold, Ruby };

    /// Opens the panel if the offer's quota and cool-down allow a video.
    static void Spawn(int rewardAmount, Node& parent, Currency currency = Currency::Gold);

    explicit FreeCoinPanelController(int rewardAmount, Currency currency = Currency::Gold)
        : Panel(UIType::FreeCoinPanel), rewardAmount(rewardAmount), currency(currency) {}

    void OnClickClaim();
    void OnClickClaimRuby();

private:
    void Build() override;
    void AskForVideo(Action onEarned);
    void OnEarnReward();
    void OnEarnRubyReward();
    void Pay(RewardOffer offer, const char* source);

    int rewardAmount;
    Currency currency;
    Ref<ui::PushButton> videoRewardBtn;
};

}  // namespace game
