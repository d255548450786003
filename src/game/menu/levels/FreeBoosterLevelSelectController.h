#pragma once

#include "game/Prelude.h"

namespace game {

class LevelSelectorController;

/// The Play button that first shows a video, for which a roulette adds a free booster to the level.
class FreeBoosterLevelSelectController final : public Component {
public:
    /// A video came to nothing, so plain Play shows until the list is next opened.
    bool hasVideoFailed = false;

    static FreeBoosterLevelSelectController& AddTo(Node& parent, LevelSelectorController& levelSelector);
    explicit FreeBoosterLevelSelectController(LevelSelectorController& levelSelector) : levelSelector(levelSelector) {}

    void OnClickPlayWithFreeBoost();

private:
    void OnEnabled() override { RandomIcon(); }
    /// Keeps changing the booster on the button.
    void RandomIcon();
    void OnEarnAdsReward() { canEarnReward = true; }
    void OnAdsClose();

    LevelSelectorController& levelSelector;
    bool canEarnReward = false;
};

}  // namespace game
