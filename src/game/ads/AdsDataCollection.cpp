/*
 * Keeps the watch records in step with the offers in the settings and finds a record by name.
 */
#include "game/ads/AdsDataCollection.h"

namespace game {

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
    // A stored list of equal or greater length stays as it is, whatever its names.
    if (adsCollection.size() >= settings.size()) return;
    // Built aside, because GetAdsDataByName still searches the old list during the loop.
    std::vector<AdsData> merged;
    for (const AdsSetting& setting : settings) {
        const AdsData* stored = GetAdsDataByName(setting.adsName);
        merged.push_back(stored ? *stored : AdsData{setting.adsName});
    }
    adsCollection = std::move(merged);
}

AdsData* AdsDataCollection::GetAdsDataByName(const std::string& name) {
    for (auto record = adsCollection.rbegin(); record != adsCollection.rend(); ++record) {
        if (record->adsName == name) return &*record;
    }
    return nullptr;
}

}  // namespace game
