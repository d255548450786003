#pragma once

#include "game/events/EventWidgets.h"

namespace game {

/// The menu's button that gives a few rubies for a video. It shares its cool-down with the shop's video tile.
class FreeRubyVideoRewards final : public Component {
public:
    explicit FreeRubyVideoRewards(Node& dock);

    void OnClickClaim();

private:
    void CountdownMenuRewardRuby() const;
    void OnEarnReward();
    Routine DelayShowReward();

    DockButton button;
};

}  // namespace game
