#pragma once

#include "game/Prelude.h"

namespace game {

/// Notes in the log how long the player has been away, at each visit to the menu. It has no effect on play: there is
/// no reward for coming back.
class WelcomeBackController final : public Component {
public:
    /// Whether no such reward is recorded for today.
    static bool CanClaimReward();

private:
    void OnStarted() override;
};

}  // namespace game
