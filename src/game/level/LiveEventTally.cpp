/*
 * Keeps the progress of the live events in preferences, fed by the wins and losses of levels. A
 * win is offered to each event in turn, and each applies its own tests; the passes and the harvest
 * count only levels at state 0. A loss costs a harvest life but no wins. Those are taken back by
 * FallBackIfOutOfLives, which also refills the lives.
 */
#include "game/level/LiveEventTally.h"

#include "game/events/harvest/OrangeHarvestDataController.h"
#include "game/events/hearts/CollectHeartDataController.h"
#include "game/events/pass/Pass.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {

constexpr const char* kHarvestShown = "HasShowOrangeHarvest";
constexpr const char* kHarvestDone = "oh_DoneEvent";
constexpr const char* kHarvestTier = "of_claimReward";
constexpr const char* kHarvestWins = "oh_CountLevelPlay";
constexpr const char* kHarvestLivesLeft = "oh_CountLevelLose";
constexpr const char* kHarvestFirstLoss = "FirstLoseOrangeHarvest";
constexpr const char* kHeartsWon = "ch_CountLevelPlay";

int Pref(const char* key) {
    return Prefs().GetInt(key);
}

bool CountsFor(const Pass& pass, const LevelData& level) {
    return Pref(pass.shownKey) == 1 && Pref(pass.endMarkedKey) == 0 && level.State() == 0;
}

bool ShowsToken(const Pass& pass, const LevelData& level) {
    return CountsFor(pass, level) && Pref(pass.topReachedKey) == 0 && Pref(pass.energyRevertKey) == 1;
}

bool CountsForHarvest(const LevelData& level) {
    return Pref(kHarvestShown) == 1 && OrangeHarvestDataController::GetActiveEvent() && level.State() == 0;
}

bool IsHarvestTier(int index) {
    return index >= 0 && index < OrangeHarvestDataController::GetItemOrangeHarvestLength();
}

/// The wins that the tiers before this one take.
int WinsBefore(int tier) {
    // The counts are running totals. With totals of 3 and 8, tier 1 starts at 3 wins and takes 8 -
    // 3 = 5, so 5 wins in all show as 2 of 5.
    return tier == 0 ? 0 : OrangeHarvestDataController::GetItemOrangeHarvestData(tier - 1).levelCount;
}

void CountHearts(int hearts) {
    Prefs().SetInt("CanCollect_Heart", 1);
    Prefs().SetInt("CanCollect_Heart_2", 1);
    // Holds the hearts of this win alone, while the next line adds them up: from 0, wins of 5 and
    // 7 hearts leave 7 here and 12 there.
    Prefs().SetInt("Total_Heart_Cache", hearts);
    AddToPreference(kHeartsWon, hearts);
}

}  // namespace

void LiveEventTally::CountWin(const LevelData& level, int hearts) {
    if (CountsFor(kEventPass, level) && EventPassDataController::GetActiveEvent()) {
        AddToPreference(kEventPass.pointsKey, kTokensPerWin);
    }
    if (CountsFor(kChristmasNight, level) && ChristmasNightDataController::GetActiveEvent()) {
        AddToPreference(kChristmasNight.pointsKey, kTokensPerWin);
    }
    if (CountsForHarvest(level)) AddToPreference(kHarvestWins, 1);
    // The level's state is not asked for, so hearts count on a replay too.
    const bool wonHearts = hearts > 0 && level.ObjectiveType() == ObjectiveCode::Hearts;
    if (wonHearts && Pref("HasShowCollectHeart") == 1 && CollectHeartDataController::GetActiveEvent())
        CountHearts(hearts);
}

std::vector<std::string> LiveEventTally::ClaimMarkKeys() {
    return {kEventPass.pointsKey, kChristmasNight.pointsKey, kHarvestWins, kHeartsWon};
}

void LiveEventTally::CountLoss(const LevelData& level) {
    if (!CountsForHarvest(level)) return;
    // A stored 2 is kept, so later losses cannot turn it back into 1.
    if (Pref(kHarvestFirstLoss) != 2) Prefs().SetInt(kHarvestFirstLoss, 1);
    TakeHarvestLife();
}

bool LiveEventTally::ShowsEventPassToken(const LevelData& level) {
    return ShowsToken(kEventPass, level);
}

bool LiveEventTally::ShowsChristmasNightToken(const LevelData& level) {
    return ShowsToken(kChristmasNight, level) && ChristmasNightDataController::GetActiveEvent();
}

bool LiveEventTally::IsHarvestAtStake(const LevelData& level) {
    return Pref(kHarvestDone) != 1 && CountsForHarvest(level);
}

LiveEventTally::HarvestTier LiveEventTally::CurrentHarvestTier() {
    const int tier = Pref(kHarvestTier);
    // Past the last tier there is no entry to look up, so only the index is returned.
    if (!IsHarvestTier(tier)) return {tier};
    return {tier, Pref(kHarvestWins) - WinsBefore(tier), WinsBefore(tier + 1) - WinsBefore(tier)};
}

int LiveEventTally::HarvestLives() {
    return Pref(kHarvestLivesLeft);
}

void LiveEventTally::TakeHarvestLife() {
    // Held at 0, because FallBackIfOutOfLives tests for exactly 0.
    Prefs().SetInt(kHarvestLivesLeft, std::max(HarvestLives() - 1, 0));
}

void LiveEventTally::CheckCountLevelLose(const LevelData& level) {
    if (Pref(kHarvestDone) == 1 || Pref(kHarvestShown) != 1 || level.State() > 0) return;
    FallBackIfOutOfLives();
}

void LiveEventTally::FallBackIfOutOfLives() {
    if (HarvestLives() != 0) return;
    // The tier is kept and only the wins within it are lost: in a tier that starts at 3, 5 wins
    // drop to 3. Past the last tier the wins stay, and just the lives are refilled.
    if (IsHarvestTier(Pref(kHarvestTier))) Prefs().SetInt(kHarvestWins, WinsBefore(Pref(kHarvestTier)));
    RefillHarvestLives();
}

void LiveEventTally::RefillHarvestLives() {
    Prefs().SetInt(kHarvestLivesLeft, kHarvestLives);
}

}  // namespace game
