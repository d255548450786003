#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// Offers an end to the interstitial ads: for a day in return for a video, or for good.
class NoAdsPanelController final : public Panel {
public:
    NoAdsPanelController() : Panel(UIType::NoAds) {}

    /// Whether the panel is due to open by itself: once, after an even number of interstitials. A yes puts the button
    /// on the menu for good. The pop-up chain does not ask.
    static bool CanDisplayNoAdsPanel();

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
