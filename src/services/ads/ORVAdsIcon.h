#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "services/ads/AdRecords.h"

namespace ORV {

/// A small house ad that fills the rectangle of its node. It stays hidden for a while, then shows the icon that is
/// ready, if there is one.
class ORVAdsIcon final : public engine::Component {
public:
    /// `delay` is in seconds of real time.
    explicit ORVAdsIcon(int delay = 10) : delay(delay) {}

    void OnClickAds();

private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(ShowLater()); }
    engine::Routine ShowLater();

    int delay;
    std::optional<ORVAdsData> adsData;
    engine::Ref<engine::Node> iconBackground;
    engine::Ref<engine::Image> adsImage;
};

}  // namespace ORV
