#include "game/ads/AdsController.h"

// TODO(unbuilt): neutral bodies.
namespace game {

void AdsController::InitAds() {}
bool AdsController::IsRewardVideoAdsReady() {
    return {};
}
bool AdsController::CanShowAds(const std::string&) {
    return {};
}
void AdsController::OnWatchAdsCompleted(const std::string&) {}
void AdsController::ResetAdsCount(const std::string&) {}
AdsSetting AdsController::GetAdsSettingByName(const std::string&) {
    return {};
}
void AdsController::ShowVideoReward(engine::Component&, Action, Action onClosed) {
    if (onClosed) onClosed();
}
bool AdsController::CanShowIntersAds(int, int, int) {
    return {};
}
void AdsController::ShowInterstitial(engine::Component&, Action onClosed) {
    if (onClosed) onClosed();
}
void AdsController::ResetTimeStamp() {}
int AdsController::InterstitialDisplayedCount() {
    return {};
}

}  // namespace game
