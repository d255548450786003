#pragma once

#include "game/ads/mediation/BaseMaxAdsController.h"
#include "game/frame/Singleton.h"

namespace game {

/// The game's one mediation controller, with the ad units named in the services client's settings.
class MaxAdsController final : public Singleton<MaxAdsController, BaseMaxAdsController> {
    void OnCreated() override;
    void GetAdSettingORV();
    std::string GetRewardVideoAdUnitId() const override { return AD_REWARD_UNIT_ID; }
    std::string GetInterstitialAdUnitId() const override { return AD_FULL_UNIT_ID; }
    std::string GetTargetLevel() const override;
    std::string GetGroup() const override { return {}; }
    std::string GetSubGroup() const override { return {}; }
    std::string GetUserType() const override { return {}; }

    std::string AD_REWARD_UNIT_ID;
    std::string AD_FULL_UNIT_ID;
};

}  // namespace game
