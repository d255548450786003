/*
 * Turns the raw fields of a timed event's record into values the game can use: the opening level,
 * whether now falls in the window, item ids for reward names, and where points stand on a track.
 * Reward names are matched exactly against one table, except for the new customer, whose id the
 * caller passes in. TrackProgress does its counting in the constructor, so its fields can be read
 * straight away.
 */
#include "game/events/LiveEventData.h"

#include <algorithm>

#include "game/config/ItemType.h"
#include "game/config/RecordTools.h"
#include "game/events/Calendar.h"
#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, int> kRewardIds[] = {
    {"Coin", RewardId::kGold},
    {"Gem", RewardId::kRuby},
    {"Limitless Energy", RewardId::kUnlimitedEnergy},
    {"Energy", RewardId::kEnergyCap},
    {"2 Chance", ItemType::Second_Chance},
    {"Add Customer", ItemType::Add_Customers},
    {"Add Time", ItemType::Add_Seconds},
    {"Anti Over", ItemType::Anti_OverCook},
    {"Auto Serve", ItemType::AutoServe},
    {"Caramen", ItemType::Pudding},
    {"Double Coin", ItemType::Double_Coin},
    {"Instant", ItemType::Instant_Cook},
    {"Avatar", 9},
    {"Avatar 2", 50},
};

constexpr size_t kOpeningTierRewards = 3;

}  // namespace

std::pair<int, int> LiveEventData::GetLevelOpenEvent() const {
    return ParsePair(level);
}

bool LiveEventData::IsInWindow() const {
    return IsNowBetween(GetDayStartEvent(), GetDayEndEvent());
}

Items NamedReward::Resolve(int skinId) const {
    if (typeReward == "Customer New") return {skinId, number};
    for (const auto& [name, id] : kRewardIds) {
        if (name == typeReward) return {id, number};
    }
    return {};
}

std::vector<Items> NamedRewards::Granted(bool isOpeningTier, int skinId) const {
    std::vector<Items> rewards{items.front().Resolve(skinId)};
    if (!isOpeningTier || IsCurrency(rewards.front().itemId)) return rewards;
    for (size_t i = 1; i < std::min(items.size(), kOpeningTierRewards); ++i)
        rewards.push_back(items[i].Resolve(skinId));
    return rewards;
}

TrackProgress::TrackProgress(std::vector<int> tierThresholds, int points) : thresholds(std::move(tierThresholds)) {
    // An empty track counts as complete with nothing reached, and Span(-1) below would throw.
    if (thresholds.empty()) return;
    while (!IsComplete() && points >= thresholds[reached]) ++reached;
    fillMax = Span(IsComplete() ? reached - 1 : reached);
    // With thresholds 5 and 15 and 8 points, one tier is reached, the span is 10, and the fill is
    // 10 - (15 - 8) = 3.
    fillNow = IsComplete() ? fillMax : fillMax - (thresholds[reached] - points);
}

}  // namespace game
