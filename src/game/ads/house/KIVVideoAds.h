#pragma once

#include "game/ads/card/AdScreen.h"
#include "game/ads/house/KIVAdsView.h"

namespace game {

/// A campaign's video over the whole screen, which pays its reward when it is closed after its count-down. The game
/// stands still meanwhile.
class KIVVideoAds final : public KIVAdsView {
public:
    KIVVideoAds(AdsElement element, Action onReward, Action onClosed)
        : KIVAdsView(std::move(element)), onCloseAndReward(std::move(onReward)), onClose(std::move(onClosed)) {}

private:
    static constexpr float waitTime = 7;

    void OnStarted() override;
    Routine CountDown();
    void Close();

    Action onCloseAndReward;
    Action onClose;
    float eslapseTime = 0;
    AdDial dial;
    Ref<Node> closeBtn;
    Ref<Node> installBtn;
};

}  // namespace game
