/*
 * Runs the seven-day calendar from three preferences. ReadWeek() picks the week's prizes from the
 * tuning table and works out the current day, Build() draws the cells from that, and a claim
 * closes the panel and passes the prize to the reward panel. The preferences move on only in that
 * panel's claim callback, through MarkReceived(). ReadWeek() must come first in Build(), as the
 * cells and the claim button depend on its results.
 */
#include "game/events/daily/DailyRewardController.h"

#include "game/ads/AdsController.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"
#include "game/config/RecordTools.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/EventRewards.h"
#include "game/events/christmas/NpcCalendarController.h"
#include "game/events/daily/DailyBtnController.h"

namespace game {

namespace {

// Counts completed weeks without limit; ReadWeek() wraps it to the table. The next key holds the
// days received in the current week, 0 to 6, and the last one the day of the year of the latest
// claim.
constexpr const char* kWeekKey = "weekly_reward_progress";
constexpr const char* kReceivedKey = "received_progress";
constexpr const char* kLastDayKey = "last_received_date";
constexpr const char* kAdsName = "x2Daily";
constexpr int kDays = DailyBtnController::kDays;
constexpr int kWeeks = 4;

/// Moves the calendar on past a day whose prize was paid on the given day of the year.
void MarkReceived(int day, int dayOfYear) {
    // Day 7 wraps to 0, which ReadWeek() takes as the start of a new week.
    Prefs().SetInt(kReceivedKey, day % kDays);
    if (day == kDays) Prefs().SetInt(kWeekKey, Prefs().GetInt(kWeekKey) + 1);
    Prefs().SetInt(kLastDayKey, dayOfYear);
}

}  // namespace

void DailyRewardObjects::Check() const {
    RequireEntries("DailyReward", DailyReward.size(), kDays * kWeeks);
}

std::vector<std::string> DailyRewardController::ClaimMarkKeys() {
    return {kWeekKey, kReceivedKey, kLastDayKey};
}

bool DailyRewardController::CanClaimReward() {
    // The default of -1 matches no day of the year, so a player who has never claimed may do so.
    return Prefs().GetInt(kLastDayKey, -1) != DayOfYear(LocalNow());
}

void DailyRewardController::Spawn() {
    const auto* shown = Find<DailyRewardController>();
    if (!shown || !shown->IsOpen()) OpenPanel<DailyRewardController>("DailyRewardPanel");
}

bool DailyRewardController::SpawnIfDue() {
    if (!CanClaimReward() || DataController::Instance().GetLevelState(1, 6) < 2) return false;
    Spawn();
    return true;
}

void DailyRewardController::ReadWeek() {
    const auto prizes = ReadTuning<DailyRewardObjects>(FirebaseServiceController::GetDailyRewardData()).DailyReward;
    // After five completed weeks, 5 % 4 = 1, so the week starts at entry 7 and runs through entry
    // 13.
    const size_t first = std::max(Prefs().GetInt(kWeekKey), 0) % kWeeks * kDays;
    for (size_t i = first; i < std::min(first + kDays, prizes.size()); ++i) {
        dailyRewards.push_back({prizes[i].ItemID, prizes[i].Quantity});
    }

    // A week's first day is open even on the day the week before was completed.
    const int received = Prefs().GetInt(kReceivedKey);
    // Storing the day before today makes both CanClaimReward() calls below return true.
    if (received == 0) Prefs().SetInt(kLastDayKey, DayOfYear(LocalNow()) - 1);
    // With 3 days received, the current day is 4 if a claim is open, and 3 if today's was made.
    currentDay = CanClaimReward() ? received + 1 : received;
    // The range check keeps the index in BTN_OnClickClaimReward() valid when the table holds fewer
    // days.
    canClaim = CanClaimReward() && currentDay >= 1 && currentDay <= std::ssize(dailyRewards);
}

void DailyRewardController::BTN_OnClickClaimReward() {
    if (!canClaim || !Close()) return;
    const Items& prize = dailyRewards[currentDay - 1];
    // An unknown item gives an empty offer, but its claim still marks the day, so the calendar
    // does not get stuck on it.
    RewardOffer offer = IsPrize(prize.itemId) ? OfferOf(prize) : RewardOffer{};
    // The day counts as received as its prize is paid, so that a game quit before the claim offers it again.
    offer.onClaim = [day = currentDay, today = DayOfYear(LocalNow())] { MarkReceived(day, today); };
    // Built from the finished offer, so it has to come before the move below.
    offer.onClose = EarningsLog(offer, "daily_reward_panel");
    offer.canDouble = AdsController::CanShowAds(kAdsName);
    offer.adsName = kAdsName;
    RewardPanelController::Init(std::move(offer));
}

void DailyRewardController::Build() {
    ReadWeek();
    ui::Frame& frame = ui::AddFrame(
        Body(), {.title = Loc("daily.title"), .size = {1250, 0}, .onClose = [this] { Close(); }, .spacing = 16});
    Node& banner = ui::AddPicture(frame.Content(), "events/banners/daily", {1110, 160}).GetNode();
    banner.Add<NpcCalendarController>("events/banners/night");
    ui::AddLabel(banner, Loc(canClaim ? "daily.info" : "daily.come_back"), ui::Outlined(42), {600, 130});

    Node& week = ui::AddRow(frame.Content());
    Node& grid = ui::AddGrid(week, 3);
    const Action claim = [this] { BTN_OnClickClaimReward(); };
    for (int day = 1; day <= std::ssize(dailyRewards); ++day) {
        // The first six days fill the grid of three columns, and the larger seventh stands beside
        // it in the row.
        DailyBtnController::Init(day < kDays ? grid : week, dailyRewards[day - 1], day, currentDay, canClaim, claim);
    }
    ui::PopInChildren(grid);
    if (canClaim) ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), claim);
}

}  // namespace game
