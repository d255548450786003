/*
 * Sorts the player by spend, keys and level results. LoadData fills the records that hold the
 * thresholds, and the ad class worked out from them picks the entry in the two ad lists. Spend and
 * keys are read from DataController at each call, so a class follows the save without being stored
 * here. UpdatePlayerClassifyLevel fills in an unknown spend; while the spend is negative, the ad
 * class is 0 whatever the keys.
 */
#include "game/config/PlayerClassifyController.h"

#include "game/ads/AdsController.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"
#include "game/data/DataController.h"

namespace game {
namespace {

constexpr int kSpenderClass = 3;
constexpr int kBigSpenderClass = 4;
constexpr int kFirstTieredChapter = 2;
/// A save with this spend takes it from the preferences.
constexpr float kUnknownSpend = -1;

struct SpendLabel {
    float above;
    const char* label;
};
// Highest first, because the first step that is exceeded wins. The bounds are exclusive: 300 gives
// "i150", 12 gives "i10" and 0 matches none.
constexpr SpendLabel kSpendLabels[] = {{300, "i300"}, {150, "i150"}, {50, "i50"}, {25, "i25"},
                                       {10, "i10"},   {3, "i3"},     {0, "i1"}};

}  // namespace

void PlayerClassifyController::LoadData() {
    playerClassifyData = ReadTuning<PlayerClassifyData>(FirebaseServiceController::GetPlayerClassifyData());
    newUpdateData = ReadTuning<NewUpdateData>(FirebaseServiceController::GetNewUpdateData());
    luckySpinData = ReadTuning<LuckySpinData>(FirebaseServiceController::GetLuckySpinData());
    eventData = ReadTuning<EventData>(FirebaseServiceController::GetEventData());
    // Comes after the records are in place, since GetAdsSettings and GetAdsFullCondition read
    // playerClassifyData.
    AdsController::InitAds();
}

int PlayerClassifyController::KeyClass() const {
    const int keys = DataController::Instance().GetTotalKeyGranted();
    // The upper threshold has to be tested first. With the default {15, 35}, 14 keys give 0, 15
    // give 1 and 35 give 2. Check() makes sure that a record read has both entries.
    if (keys >= playerClassifyData.keyThresholds.at(1)) return 2;
    return keys >= playerClassifyData.keyThresholds.at(0) ? 1 : 0;
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    const float spend = DataController::Instance().UserIapValue();
    // Tested before the plain spender, as this spend is above 0 too. With the default of 8.99, a
    // spend of 5 is class 3 and 8.99 is class 4.
    if (spend >= playerClassifyData.moneyThreshold) return kBigSpenderClass;
    if (spend > 0) return kSpenderClass;
    return spend < 0 ? 0 : KeyClass();
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
    return playerClassifyData.adsSettingsCollection.at(GetPlayerClassifyLevel());
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
    return playerClassifyData.adsFullConditions.at(GetPlayerClassifyLevel());
}

void PlayerClassifyController::UpdatePlayerClassifyLevel() const {
    DataController& data = DataController::Instance();
    // The exact comparison works because -1 has an exact float value. It must come before the
    // spend is read below.
    if (data.UserIapValue() == kUnknownSpend) data.SetUserIapValue(Prefs().GetFloat("user_iap_value"));
    const float spend = data.UserIapValue();
    Log::Info("totalMoneyPay: {}", spend);
    for (const SpendLabel& step : kSpendLabels) {
        if (spend > step.above) return data.SetPayingType(step.label);
    }
    Log::Info("totalKeyGranted: {}", data.GetTotalKeyGranted());
    // Reached only with a spend of 0 or less. The labels run from "f1" to "f3", one above the key
    // class.
    data.SetPayingType(fmt::format("f{}", spend < 0 ? 1 : KeyClass() + 1));
}

void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
    ++(gameResult ? winCount : loseCount);
    DataController& data = DataController::Instance();
    // The run's counters above take in each result, but the save gets only those from chapter 2
    // on, the same bound below which GetPlayerTier answers 0.
    if (data.currentChapter >= kFirstTieredChapter) data.gameData.SaveGameResult(gameResult, isUseItem);
}

int PlayerClassifyController::GetPlayerTier() const {
    const DataController& data = DataController::Instance();
    return data.currentChapter < kFirstTieredChapter ? 0 : data.gameData.PlayerTier();
}

}  // namespace game
