/*
 * Supplies what the base controller asks for: the ad units, read from the settings on creation,
 * and the player's highest passed level.
 */
#include "game/ads/mediation/MaxAdsController.h"

#include "game/data/DataController.h"
#include "services/core/ORVInitialization.h"

namespace game {

void MaxAdsController::OnCreated() {
    // A second instance removes itself before it reads any settings.
    if (instance && instance != this) return DestroyComponent();
    GetAdSettingORV();
    Singleton::OnCreated();
}

void MaxAdsController::GetAdSettingORV() {
    const ORV::ORVSettings* settings = ORV::ORVInitialization::OrvSettings();
    if (!settings) return Log::Error("ORVSettings not found");
    // A unit that is not found leaves its id empty, and Load then makes no request for that
    // format.
    if (const ORV::MAXAdUnit* unit = settings->GetMAXAdUnit("Reward")) AD_REWARD_UNIT_ID = unit->adUnitId;
    if (const ORV::MAXAdUnit* unit = settings->GetMAXAdUnit("Inter")) AD_FULL_UNIT_ID = unit->adUnitId;
}

std::string MaxAdsController::GetTargetLevel() const {
    return std::to_string(DataController::instance->GetMaxPassedLevelToInt());
}

}  // namespace game
