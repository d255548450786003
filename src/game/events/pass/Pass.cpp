/*
 * Holds the rules of a pass and its two instances, which share all code and differ in their data,
 * looks and preference keys. All progress lives in the preferences, so the methods are const and
 * keep no state of their own. A reward goes from locked to claimable in UnlockReachedTiers, then
 * to claimed in MarkClaimed, once the pop-up opened by Claim pays out. Whether the player owns the
 * gold pass is a separate flag, checked when a reward is claimed and not when it is unlocked.
 */
#include "game/events/pass/Pass.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/config/ItemType.h"
#include "game/config/LevelDataController.h"
#include "game/events/EventRewards.h"
#include "game/events/pass/PassController.h"

namespace game {

namespace {

/// Both sides of every tier, and the chest.
constexpr int kAllClaims = 2 * PassData::kTiers + 1;

}  // namespace

// The values after the nested braces are matched to the fields of Pass by position, so a new or
// moved field must be changed in both instances.
const Pass kEventPass{
    {.name = "EventPass",
     .texts = "pass",
     .icon = "events/icons/ticket",
     .panelType = UIType::EventPassPanel,
     .lengthDays = 20,
     .extensionDays = 2,
     .shownKey = "HasShowEventPass",
     .endTimeKey = EventPassController::EP_HASH,
     .doneKey = EventPassController::EP_DONE_EVENT,
     .pointsKey = EventPassController::EP_COUNT_LEVEL_PLAY,
     .tutorialKey = EventPassController::EP_FIRST_TUTORIAL,
     .endMarkedKey = "EP_Set_Active_False",
     .energyRevertKey = "EnergyRevert"},
    []() -> const PassData& { return EventPassDataController::Data(); },
    "events/banners/regatta",
    ui::Hue::Teal,
    "default",
    "gold_pass",
    RewardId::kFirstSkin,
    /*isLogged=*/true,
    EventPassController::FREE_ITEM_STATUS,
    EventPassController::VIP_ITEM_STATUS,
    EventPassController::EP_BUY_PACK,
    EventPassController::EP_CLAIM_REWARD,
    EventPassController::EP_PASS_RW,
    EventPassController::LEVEL_REWARD,
    "DONE_254_EVENT_PASS",
};

// Shares no preference key with kEventPass, so the two passes keep separate progress. Its claims
// are not logged.
const Pass kChristmasNight{
    {.name = "ChristmasNight",
     .texts = "night",
     .icon = "events/icons/bell",
     .panelType = UIType::EventPassChristmasPanel,
     .lengthDays = 20,
     .extensionDays = 2,
     .shownKey = "HasShowChristmasNight",
     .endTimeKey = ChristmasNightController::CN_HASH,
     .doneKey = ChristmasNightController::CN_DONE_EVENT,
     .pointsKey = ChristmasNightController::CN_COUNT_LEVEL_PLAY,
     .tutorialKey = ChristmasNightController::CN_FIRST_TUTORIAL,
     .endMarkedKey = "CN_Set_Active_False",
     .energyRevertKey = "EnergyRevertCN"},
    []() -> const PassData& { return ChristmasNightDataController::Data(); },
    "events/banners/night",
    ui::Hue::Red,
    "noel",
    "christmas_gold_pass",
    RewardId::kSecondSkin,
    /*isLogged=*/false,
    ChristmasNightController::CN_FREE_ITEM_STATUS,
    ChristmasNightController::CN_VIP_ITEM_STATUS,
    ChristmasNightController::CN_BUY_PACK,
    ChristmasNightController::CN_CLAIM_REWARD,
    ChristmasNightController::CN_PASS_RW,
    ChristmasNightController::CN_LEVEL_REWARD,
    "DONE_254_EVENT_CN",
};

bool Pass::HasGoldPass() const {
    return Prefs().GetInt(buyPackKey) == 1;
}

TrackProgress Pass::Progress() const {
    // Works on a copy of exactly kTiers rows: extra rows are dropped, and missing ones are filled
    // with rows that need 0 points.
    std::vector<ItemEventPassDataDefault> tiers = Data().tiers;
    tiers.resize(PassData::kTiers);
    return TrackProgress::On(tiers, Points());
}

std::string Pass::StatusKey(Side side, int tier) const {
    // Tier 4 on the free side of the Event Pass gives "free_item_status_4".
    return (side == Side::Free ? freeStatusPrefix : goldStatusPrefix) + std::to_string(tier);
}

int Pass::StatusOf(Side side, int tier) const {
    return Prefs().GetInt(StatusKey(side, tier));
}

std::vector<std::string> Pass::ClaimMarkKeys() const {
    std::vector<std::string> keys{claimCountKey, doneKey};
    // Runs up to and including the chest: 31 indices with two sides each, plus the two keys above,
    // make 64 keys.
    for (int tier = 0; tier <= kChest; ++tier) {
        keys.push_back(StatusKey(Side::Free, tier));
        keys.push_back(StatusKey(Side::Gold, tier));
    }
    return keys;
}

bool Pass::CanClaim(Side side, int tier) const {
    // A gold reward can be marked claimable long before the pass is bought. Buying it then opens
    // all reached gold rewards at once, with no status rewritten.
    return StatusOf(side, tier) == kClaimable && (side == Side::Free || HasGoldPass());
}

bool Pass::HasClaimableTier() const {
    // Stops before the chest, which PassController::RefreshButton checks by itself.
    for (int tier = 0; tier < PassData::kTiers; ++tier) {
        if (CanClaim(Side::Free, tier) || CanClaim(Side::Gold, tier)) return true;
    }
    return false;
}

std::vector<Items> Pass::Rewards(Side side, int tier) const {
    // An index past the end throws, so the chest must not be looked up here; Claim pays it in
    // rubies instead.
    const ItemEventPassDataDefault& row = Data().tiers.at(tier);
    return side == Side::Free ? row.itemFree.Granted(false, skinId) : row.itemVip.Granted(tier == 0, skinId);
}

bool Pass::HasEarnedTokens() const {
    const auto& level = LevelDataController::Instance().currentLevel;
    return IsShown() && Data().active && Prefs().GetInt(topReachedKey) == 0 && Prefs().GetInt(energyRevertKey) == 1 &&
           level && level->State() == 1;
}

void Pass::Unlock(Side side, int tier) const {
    // Only a locked reward moves on. The panel unlocks at every opening, and without this test a
    // claimed reward would become claimable again.
    if (StatusOf(side, tier) == kLocked) Prefs().SetInt(StatusKey(side, tier), kClaimable);
}

void Pass::UnlockReachedTiers() const {
    const TrackProgress progress = Progress();
    // With 5 tiers reached, indices 0 to 4 are unlocked. A complete track gives 31, which takes in
    // the chest at index 30.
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
    RewardOffer offer = isChest ? RewardOffer{.ruby = SetGemForLastReward()} : OfferOf(Rewards(side, tier));
    const char* source = isChest ? "item_event_pass_chess" : side == Side::Free ? "event_pass_free" : "event_pass_vip";
    // The status changes only when the pop-up pays, not when it opens. Both passes are globals, so
    // the captured pointer outlives the pop-up.
    offer.onClaim = [this, side, tier] { MarkClaimed(side, tier); };
    // The earnings log is prepared now, because the offer is moved away below.
    offer.onClose = [this, logEarnings = EarningsLog(offer, source), onClaimed = std::move(onClaimed)] {
        if (isLogged) logEarnings();
        onClaimed();
    };
    RewardPanelController::Init(std::move(offer));

    if (!isLogged || isChest) return;
    // Tiers count from 0 but are logged from 1.
    const std::string number = std::to_string(tier + 1);
    side == Side::Free ? FirebaseTrackings::LogEventPassClaimFreeItemLevel(number)
                       : FirebaseTrackings::LogEventPassClaimVipItemLevel(number);
}

void Pass::MarkClaimed(Side side, int tier) const {
    Prefs().SetInt(StatusKey(side, tier), kClaimed);
    // The full count is 61: 30 free rewards, 30 gold ones and the chest. The claim that brings it
    // from 60 to 61 marks the pass as done, which therefore can't happen without the gold side.
    const int claims = std::min(Prefs().GetInt(claimCountKey) + 1, kAllClaims);
    Prefs().SetInt(claimCountKey, claims);
    if (claims == kAllClaims) Prefs().SetInt(doneKey, 1);
}

}  // namespace game
