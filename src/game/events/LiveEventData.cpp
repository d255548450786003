#include "game/events/LiveEventData.h"

#include <algorithm>

#include "game/config/ItemType.h"
#include "game/config/RecordTools.h"
#include "game/events/Calendar.h"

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
    {"Avatar CN", 8},
    {"Avatar CN 2", 60},
};

}  // namespace

std::pair<int, int> LiveEventData::GetLevelOpenEvent() const {
    return ParsePair(level);
}

bool LiveEventData::IsInWindow() const {
    return IsNowBetween(dayStart, dayEnd);
}

Items NamedReward::Resolve(int skinId) const {
    if (typeReward == "Customer New") return {skinId, number};
    for (const auto& [name, id] : kRewardIds) {
        if (name == typeReward) return {id, number};
    }
    return {};
}

TrackProgress::TrackProgress(std::vector<int> tierThresholds, int points) : thresholds(std::move(tierThresholds)) {
    if (thresholds.empty()) return;
    while (!IsComplete() && points >= thresholds[reached]) ++reached;
    fillMax = Span(IsComplete() ? reached - 1 : reached);
    fillNow = IsComplete() ? fillMax : fillMax - (thresholds[reached] - points);
}

}  // namespace game
