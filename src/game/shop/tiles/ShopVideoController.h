#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// The shop's tile that gives a few rubies for a video. Its cool-down is kept in the save and shared with the other
/// ruby videos.
class ShopVideoController final : public Component {
public:
    static void AddTo(Node& grid);

    /// Restarts the shared cool-down at its full length, and saves.
    static void ResetTime();

    void OnClickClaim();

private:
    void OnEnabled() override;
    void StartClock();
    Routine CountdownMenuRewardRuby();
    void OnEarnReward();
    Routine DelayShowReward();

    Ref<ui::PushButton> watchBtn;
    RoutineHandle clock;
    /// Seconds of the cool-down left.
    int duration = 0;
    bool wasShown = false;
    bool hasClock = false;
};

}  // namespace game
