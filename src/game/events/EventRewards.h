#pragma once

#include <span>
#include <string>

#include "game/menu/rewards/RewardPanelController.h"

namespace game {

/// Whether the id is that of gold, rubies or minutes of unlimited energy.
bool IsCurrency(int id);
/// Whether the id is that of a currency or an inventory item, which is all that a prize table may hold.
bool IsPrize(int id);

/// Adds the currencies up and lists the rest as items. An entry without an id or an amount grants nothing.
RewardOffer OfferOf(std::span<const Items> rewards);
inline RewardOffer OfferOf(const Items& reward) {
    return OfferOf({&reward, 1});
}

/// Draws the rubies in a track's final chest: mostly 50 to 200, and now and then up to 400.
int SetGemForLastReward();

/// The step that logs an offer's currencies as earned from `source`.
Action EarningsLog(const RewardOffer& offer, std::string source);

}  // namespace game
