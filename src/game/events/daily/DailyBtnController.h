#pragma once

#include "game/config/Items.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One day of the daily reward's calendar. The last day of the week is drawn larger.
class DailyBtnController {
public:
    static constexpr int kDays = 7;

    /// Days count from 1. `currentDay` is the day to claim now if `canClaim`, and else the one claimed today.
    static void Init(Node& parent, Items reward, int day, int currentDay, bool canClaim, Action onClick);
};

}  // namespace game
