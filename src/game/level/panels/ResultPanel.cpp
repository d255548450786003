/*
 * Chooses whether the way out of a result panel leads through an interstitial, and hands the scene
 * change on as a callback so that both routes end in the same action.
 */
#include "game/level/panels/ResultPanel.h"

#include "game/ads/AdsController.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"

namespace game {

void ResultPanel::OnCreated() {
    CurrentGame().isShowAds = true;
}

bool ResultPanel::IsInterstitialDue() {
    const LevelData& level = CurrentGame().levelData;
    return AdsController::CanShowIntersAds(level.chapter, level.id, AdsController::kWin);
}

void ResultPanel::LeaveAfterAd(bool withAd, Action leave, bool reportAd) {
    if (!withAd || !IsOnline()) return leave();
    // The action is moved into the ad's callback, so the scene stays until that runs. The log
    // comes before leave(), which may change the scene.
    AdsController::ShowInterstitial(*this, [this, reportAd, leave = std::move(leave)] {
        if (reportAd) ORVController::AdsLogInterstitial(DataController::instance->GetMaxPassedLevelToInt(), placement);
        leave();
    });
}

void ResultPanel::GoToMenu() {
    LeaveAfterAd(IsInterstitialDue(), [] { SceneController::instance->LoadScene(kMainMenuScene, true); });
}

}  // namespace game
