/*
 * Adds the ladder's button to the dock once level 3 of chapter 1 has a state above zero, ticks its
 * dot and opens the ladder's panel.
 */
#include "game/events/videos/FreeRubyVideoReward.h"

#include "game/data/DataController.h"
#include "game/events/videos/AdsRewardController.h"

namespace game {

FreeRubyVideoReward::FreeRubyVideoReward(Node& dock) {
    // Leaving here keeps the button empty, so the tick that uses it must not be started.
    if (DataController::Instance().GetLevelState(1, 3) <= 0) return;
    button = DockButton::AddTo(dock, "VideoLadder", "events/icons/cinema", Loc("ladder.button"),
                               [this] { OnClickShowAdsPanel(); });
    EachSecond(button.node->SetActive(true), [this] { RewardCheck(); });
}

void FreeRubyVideoReward::OnClickShowAdsPanel() {
    // A panel still open is kept, so repeated taps do not stack a second ladder.
    if (!panel || !panel->IsOpen()) panel = OpenPanel<AdsRewardController>("AdsRewardPanel");
}

void FreeRubyVideoReward::RewardCheck() const {
    button.noti->SetShown(AdsRewardController::CooldownLeft() <= 0);
}

}  // namespace game
