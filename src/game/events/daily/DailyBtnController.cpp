/*
 * Draws one cell of the daily calendar. The day's place relative to the current day decides the
 * card, the glow and whether the cell can be tapped; the claim itself is left to the caller's
 * action.
 */
#include "game/events/daily/DailyBtnController.h"

#include "game/config/ItemType.h"
#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr Vec2 kDaySize{236, 250};
constexpr Vec2 kLastDaySize{340, 520};

}  // namespace

void DailyBtnController::Init(Node& parent, Items reward, int day, int currentDay, bool canClaim, Action onClick) {
    const Vec2 size = day < kDays ? kDaySize : kLastDaySize;
    const bool isCurrent = day == currentDay;
    // With day 3 current, days 1 and 2 are claimed, and day 3 joins them once canClaim is false.
    // The card below tests isCurrent first, so today's cell stays gold even then.
    const bool isClaimed = day < currentDay || (isCurrent && !canClaim);
    const char* card = isCurrent      ? "ui/cell_gold"
                       : isClaimed    ? "ui/cell_green"
                       : day == kDays ? "ui/cell_teal"
                                      : "ui/cell";
    Node& cell = ui::AddPicture(parent, card, size).GetNode().SetName("Day" + std::to_string(day));
    if (!isClaimed && (isCurrent || day == kDays)) {
        ui::AddRays(cell, size.x, ui::kCream);
        ui::AddSparkles(cell, size * 0.8f);
    }
    ui::Pin(ui::AddLabel(cell, Loc("daily_reward_day", day), ui::Outlined(38), {size.x - 30, 52}).GetNode(),
            anchor::kTop, {0, -40});

    const auto [id, amount] = reward;
    // An id that is no prize is drawn as gold, with its amount unchanged.
    ui::RewardCell& prize =
        ui::AddRewardCell(cell, IsPrize(id) ? id : RewardId::kGold, amount, size.x - 40).HideFrame();
    prize.GetNode().SetPosition(Vec2{0, -22});
    if (isClaimed) {
        prize.SetState(ui::RewardCell::State::Claimed);
    } else if (isCurrent) {
        ui::Pulse(prize.Picture().GetNode());
        ui::MakeTappable(cell, std::move(onClick));
    }
}

}  // namespace game
