#pragma once

#include "game/Prelude.h"
#include "game/ads/house/AdsCampaign.h"

namespace game {

/// What the cross-promotion views share: a tap opens the campaign's link, and the player's return is reported.
class KIVAdsView : public Component {
public:
    void OnClickAds();

protected:
    explicit KIVAdsView(AdsElement element = {}) : adsData(std::move(element)) {}

    /// The place for a full-screen picture or video, which opens the link when tapped.
    Node& AddMedia(Node& screen, bool isLandscape);
    void Report(AdsCampaignStatus::Act act) const;
    std::filesystem::path File() const { return adsData.GetAdsPath().value_or(""); }

    AdsElement adsData;

private:
    void OnPause(bool paused) override;

    bool shouldUpdateAdsStatus = false;
};

}  // namespace game
