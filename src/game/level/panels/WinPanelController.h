#pragma once

#include "engine/text/Text.h"
#include "game/level/panels/ResultPanel.h"

namespace game {

namespace ui {
class PushButton;
}

/// Ends a won restaurant level. It drops rubies into the piggy bank, reveals the rewards and offers to double the gold
/// for a video. Continue raises the level's state and goes to the menu, which credits the gold and the experience.
class WinPanelController : public ResultPanel {
public:
    WinPanelController(int goldCollected, int xpReward)
        : ResultPanel(UIType::WinGamePanel, "win_panel"), goldCollected(goldCollected), xpReward(xpReward) {}

    void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    void OnClickShowRewardedVideo();

protected:
    void Build() override;
    void OnOpened() override { StartRoutine(DelayAnimationIncreaseGold()); }

private:
    void AddRewards(Node& row);
    void AddEventTokens(Node& column);
    Routine DelayAnimationIncreaseGold();
    void OnEarnReward();
    Routine DelayShowRewardAds();
    void ShowButtons();

    const int goldCollected;
    const int xpReward;
    Ref<Node> endPanelFrame;
    Ref<Node> cards;
    Ref<Text> goldText;
    Ref<Text> expText;
    Ref<ui::PushButton> videoRewardBtn;
    Ref<ui::PushButton> continueBtn;
    /// A video was asked for, so no interstitial follows.
    bool isWatchAds = false;
};

}  // namespace game
