#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// Offers an end to the interstitial ads: for a day in return for a video, or for good.
class NoAdsPanelController final : public Panel {
public:
    NoAdsPanelController() : Panel(UIType::NoAds) {}

    void OnHide() override;
    void OnClickVideoAds();
    /// The panel stays open.
    void OnClickBuyNoInterstitialAds();

private:
    void Build() override;
    void OnOpened() override;
    Routine OnEarnReward();

    Ref<ui::PushButton> videoAdsBtn;
    Ref<ui::PushButton> takeBtn;
};

}  // namespace game
