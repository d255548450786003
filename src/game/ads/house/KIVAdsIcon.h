#pragma once

#include "game/ads/house/KIVAdsView.h"

namespace game {

/// A campaign's icon as a button on a canvas. It shows nothing unless an icon is ready and level 1-1 has been won.
class KIVAdsIcon final : public KIVAdsView {
    void OnStarted() override;
    void ShowAnIcon();
};

}  // namespace game
