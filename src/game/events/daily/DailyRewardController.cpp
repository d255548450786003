#include "game/events/daily/DailyRewardController.h"

#include "game/ads/AdsController.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/ReadTuning.h"
#include "game/config/RecordTools.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/EventRewards.h"
#include "game/events/christmas/NpcCalendarController.h"

namespace game {

namespace {

constexpr const char* kWeekKey = "weekly_reward_progress";
constexpr const char* kReceivedKey = "received_progress";
constexpr const char* kLastDayKey = "last_received_date";
constexpr const char* kAdsName = "x2Daily";
constexpr int kDays = 7;
constexpr int kWeeks = 4;
constexpr Vec2 kDaySize{236, 250};
constexpr Vec2 kLastDaySize{340, 520};

}  // namespace

void DailyRewardObjects::Check() const {
    RequireEntries("DailyReward", DailyReward.size(), kDays * kWeeks);
}

bool DailyRewardController::CanClaimReward() {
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
    const size_t first = std::max(Prefs().GetInt(kWeekKey), 0) % kWeeks * kDays;
    for (size_t i = first; i < std::min(first + kDays, prizes.size()); ++i) {
        dailyRewards.push_back({prizes[i].ItemID, prizes[i].Quantity});
    }

    // A week's first day is open even on the day the week before was completed.
    const int received = Prefs().GetInt(kReceivedKey);
    if (received == 0) Prefs().SetInt(kLastDayKey, DayOfYear(LocalNow()) - 1);
    currentDay = CanClaimReward() ? received + 1 : received;
    canClaim = CanClaimReward() && currentDay >= 1 && currentDay <= std::ssize(dailyRewards);
}

void DailyRewardController::BTN_OnClickClaimReward() {
    if (!canClaim || !Close()) return;
    Prefs().SetInt(kReceivedKey, currentDay % kDays);
    if (currentDay == kDays) Prefs().SetInt(kWeekKey, Prefs().GetInt(kWeekKey) + 1);
    Prefs().SetInt(kLastDayKey, DayOfYear(LocalNow()));

    const Items& prize = dailyRewards[currentDay - 1];
    RewardOffer offer = IsPrize(prize.itemId) ? OfferOf(prize) : RewardOffer{};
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
    for (int day = 1; day <= std::ssize(dailyRewards); ++day) {
        day < kDays ? AddDay(grid, day, kDaySize) : AddDay(week, day, kLastDaySize);
    }
    ui::PopInChildren(grid);
    if (canClaim) ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { BTN_OnClickClaimReward(); });
}

void DailyRewardController::AddDay(Node& parent, int day, Vec2 size) {
    const bool isCurrent = day == currentDay;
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

    const auto [id, amount] = dailyRewards[day - 1];
    ui::RewardCell& prize =
        ui::AddRewardCell(cell, IsPrize(id) ? id : RewardId::kGold, amount, size.x - 40).HideFrame();
    prize.GetNode().SetPosition(Vec2{0, -22});
    if (isClaimed) {
        prize.SetState(ui::RewardCell::State::Claimed);
    } else if (isCurrent) {
        ui::Pulse(prize.Picture().GetNode());
        ui::MakeTappable(cell, [this] { BTN_OnClickClaimReward(); });
    }
}

}  // namespace game
