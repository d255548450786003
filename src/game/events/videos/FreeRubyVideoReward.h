#pragma once

#include "game/events/EventWidgets.h"

namespace game {

/// The menu's button for the daily ladder of video rewards. Its red dot shows when the cool-down is over.
class FreeRubyVideoReward final : public Component {
public:
    explicit FreeRubyVideoReward(Node& dock);

    void OnClickShowAdsPanel();

private:
    void RewardCheck() const;

    DockButton button;
    Ref<Panel> panel;
};

}  // namespace game
