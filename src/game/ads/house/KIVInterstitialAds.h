#pragma once

#include "game/ads/house/KIVAdsView.h"

namespace game {

/// A campaign's picture over the whole screen. The game stands still until it is closed.
class KIVInterstitialAds final : public KIVAdsView {
public:
    KIVInterstitialAds(AdsElement element, Action onClose)
        : KIVAdsView(std::move(element)), onCloseAds(std::move(onClose)) {}

private:
    void OnStarted() override;
    void Close();

    Action onCloseAds;
};

}  // namespace game
