#include "game/events/pass/Pass.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/config/ItemType.h"
#include "game/config/LevelDataController.h"
#include "game/events/EventRewards.h"

namespace game {

namespace {

/// Both sides of every tier, and the chest.
constexpr int kAllClaims = 2 * PassData::kTiers + 1;
constexpr size_t kFirstTierGoldRewards = 3;

int DrawChestRubies() {
    const int draw = Random::Range(0, 10);
    if (draw < 8) return Random::Range(50, 201);
    return draw == 8 ? Random::Range(201, 301) : Random::Range(301, 401);
}

}  // namespace

const Pass kEventPass{
    {.name = "EventPass",
     .texts = "pass",
     .icon = "events/icons/ticket",
     .panelType = UIType::EventPassPanel,
     .lengthDays = 20,
     .extensionDays = 2,
     .shownKey = "HasShowEventPass",
     .endTimeKey = "ep_hash",
     .doneKey = "ep_done_event",
     .pointsKey = "ep_CountLevelPlay",
     .tutorialKey = "ep_FirstTutorial",
     .endMarkedKey = "EP_Set_Active_False",
     .energyRevertKey = "EnergyRevert"},
    []() -> const PassData& { return EventPassDataController::Data(); },
    "events/banners/regatta",
    ui::Hue::Teal,
    "default",
    "gold_pass",
    RewardId::kFirstSkin,
    /*isLogged=*/true,
    /*continuesChain=*/true,
    "free_item_status_",
    "vip_item_status_",
    "ep_BuyPack",
    "ep_claimReward",
    "ep_PassRw_29",
    "level_reward",
    "DONE_254_EVENT_PASS",
};

const Pass kChristmasNight{
    {.name = "ChristmasNight",
     .texts = "night",
     .icon = "events/icons/bell",
     .panelType = UIType::EventPassChristmasPanel,
     .lengthDays = 20,
     .extensionDays = 2,
     .shownKey = "HasShowChristmasNight",
     .endTimeKey = "cn_hash",
     .doneKey = "cn_done_event",
     .pointsKey = "cn_CountLevelPlay",
     .tutorialKey = "cn_FirstTutorial",
     .endMarkedKey = "CN_Set_Active_False",
     .energyRevertKey = "EnergyRevertCN"},
    []() -> const PassData& { return ChristmasNightDataController::Data(); },
    "events/banners/night",
    ui::Hue::Red,
    "noel",
    "christmas_gold_pass",
    RewardId::kSecondSkin,
    /*isLogged=*/false,
    /*continuesChain=*/false,
    "cn_free_item_status_",
    "cn_vip_item_status_",
    "cn_BuyPack",
    "cn_claimReward",
    "cn_PassRw_29",
    "cn_level_reward",
    "DONE_254_EVENT_CN",
};

bool Pass::HasGoldPass() const {
    return Prefs().GetInt(buyPackKey) == 1;
}

TrackProgress Pass::Progress() const {
    std::vector<PassTier> tiers = Data().tiers;
    tiers.resize(PassData::kTiers);
    return TrackProgress::On(tiers, Points());
}

std::string Pass::StatusKey(Side side, int tier) const {
    return (side == Side::Free ? freeStatusPrefix : goldStatusPrefix) + std::to_string(tier);
}

int Pass::StatusOf(Side side, int tier) const {
    return Prefs().GetInt(StatusKey(side, tier));
}

bool Pass::CanClaim(Side side, int tier) const {
    return StatusOf(side, tier) == kClaimable && (side == Side::Free || HasGoldPass());
}

bool Pass::HasClaimableTier() const {
    for (int tier = 0; tier < PassData::kTiers; ++tier) {
        if (CanClaim(Side::Free, tier) || CanClaim(Side::Gold, tier)) return true;
    }
    return false;
}

std::vector<Items> Pass::Rewards(Side side, int tier) const {
    const PassTier& row = Data().tiers.at(tier);
    const auto& named = (side == Side::Free ? row.itemFree : row.itemVip).items;
    std::vector<Items> rewards{named.front().Resolve(skinId)};
    if (side == Side::Gold && tier == 0 && !IsCurrency(rewards.front().itemId)) {
        for (size_t i = 1; i < std::min(named.size(), kFirstTierGoldRewards); ++i)
            rewards.push_back(named[i].Resolve(skinId));
    }
    return rewards;
}

bool Pass::HasEarnedTokens() const {
    const auto& level = LevelDataController::Instance().currentLevel;
    return IsShown() && Data().active && Prefs().GetInt(topReachedKey) == 0 && Prefs().GetInt(energyRevertKey) == 1 &&
           level && level->State() == 1;
}

void Pass::Unlock(Side side, int tier) const {
    if (StatusOf(side, tier) == kLocked) Prefs().SetInt(StatusKey(side, tier), kClaimable);
}

void Pass::UnlockReachedTiers() const {
    const TrackProgress progress = Progress();
    const int unlocked = progress.IsComplete() ? kChest + 1 : progress.reached;
    for (int tier = 0; tier < unlocked; ++tier) {
        Unlock(Side::Free, tier);
        Unlock(Side::Gold, tier);
    }
    if (progress.IsComplete()) Prefs().SetInt(topReachedKey, 1);
}

void Pass::Claim(Side side, int tier, Action onClaimed) const {
    if (!CanClaim(side, tier)) return;
    const bool isChest = tier == kChest;
    RewardOffer offer = isChest ? RewardOffer{.ruby = DrawChestRubies()} : OfferOf(Rewards(side, tier));
    const char* source = isChest ? "item_event_pass_chess" : side == Side::Free ? "event_pass_free" : "event_pass_vip";
    offer.onClose = [this, side, tier, logEarnings = EarningsLog(offer, source), onClaimed = std::move(onClaimed)] {
        if (isLogged) logEarnings();
        MarkClaimed(side, tier);
        onClaimed();
    };
    RewardPanelController::Init(std::move(offer));

    if (!isLogged || isChest) return;
    const std::string number = std::to_string(tier + 1);
    side == Side::Free ? FirebaseTrackings::LogEventPassClaimFreeItemLevel(number)
                       : FirebaseTrackings::LogEventPassClaimVipItemLevel(number);
}

void Pass::MarkClaimed(Side side, int tier) const {
    Prefs().SetInt(StatusKey(side, tier), kClaimed);
    const int claims = std::min(Prefs().GetInt(claimCountKey) + 1, kAllClaims);
    Prefs().SetInt(claimCountKey, claims);
    if (claims == kAllClaims) Prefs().SetInt(doneKey, 1);
}

}  // namespace game
