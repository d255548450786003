/*
 * Runs the daily ladder from saved progress to payment. Build reads the row and cell, draws that
 * row and lets a tick keep the watch button in step with the cool-down. A watched video sets a
 * flag; when the video closes, that flag lets the cool-down start, the panel close and the next
 * cell be paid. Progress lives in preferences and is read only in Build, so a panel pays from the
 * position it was built with.
 */
#include "game/events/videos/AdsRewardController.h"

#include <cmath>

#include "game/ads/AdsController.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/EventWidgets.h"
#include "game/shop/OfferTime.h"
#include "game/shop/tiles/ShopVideoController.h"

namespace game {

namespace {

constexpr const char* kAdsName = "ads_reward_daily";
constexpr const char* kDayKey = "ads_reward_day";
constexpr const char* kRowKey = "ads_reward_progress";
constexpr const char* kReceivedKey = "received_ads_progress";
constexpr const char* kLastVideoKey = "relaxRewardRubyTimeStamp";
constexpr int kRows = 4;
constexpr int kCells = 5;

void StartCooldown() {
    DataController& data = DataController::Instance();
    const double now = DataController::UtcStamp();
    // The preference is an int, so the stamp is capped to fit; the full value goes to the game
    // data below.
    Prefs().SetInt(kLastVideoKey, static_cast<int>(std::min<double>(now, INT_MAX)));
    data.SetVideoRewardTimeStampRelax(now);
    data.SetVideoRewardDurationRelax(AdsController::GetAdsSettingByName(kAdsName).adsCooldown);
    data.SaveData(true);
    if (Find<ShopVideoController>()) ShopVideoController::ResetTime();
}

}  // namespace

double AdsRewardController::CooldownLeft() {
    const DataController& data = DataController::Instance();
    // Elapsed time counts in whole seconds: with a duration of 300 and 10.7 seconds gone, 290 are
    // left. Zero or less means ready.
    return data.VideoRewardDurationRelax() - std::trunc(DataController::UtcStamp() - data.VideoRewardTimeStampRelax());
}

void AdsRewardController::ReadProgress() {
    if (const int today = DayOfYear(LocalNow()); Prefs().GetInt(kDayKey) != today) {
        Prefs().SetInt(kDayKey, today);
        Prefs().SetInt(kRowKey, 0);
        Prefs().SetInt(kReceivedKey, 0);
    }
    // A stored row of 4 marks the last row as finished, so the ladder begins again at row 0 on the
    // same day.
    adsRewardProgress = Prefs().GetInt(kRowKey) == kRows ? 0 : Prefs().GetInt(kRowKey);
    receivedAdsProgress = std::clamp(Prefs().GetInt(kReceivedKey), 0, kCells - 1);
}

AdsRewardBtnController AdsRewardController::Cell(int cell) const {
    const auto& ladder = DataController::Instance().adsRewardData.AdsReward;
    if (adsRewardProgress < 0 || adsRewardProgress >= kRows) return AdsRewardBtnController();
    // The ladder is one flat list: row 2, cell 3 is index 13. A list that is too short gives empty
    // cells.
    const size_t index = adsRewardProgress * kCells + cell;
    if (index >= ladder.size()) return AdsRewardBtnController();
    return AdsRewardBtnController(Items{ladder[index].ItemID, ladder[index].Quantity});
}

void AdsRewardController::OnClickClaim() {
    if (CooldownLeft() <= 0)
        AdsController::ShowVideoReward(
            *this, [this] { OnEarnReward(); }, [this] { OnCloseAds(); });
}

void AdsRewardController::OnEarnReward() {
    isWatchedAds = true;
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), "claim_free_ruby");
}

void AdsRewardController::OnCloseAds() {
    // Cleared as it is read, so a video closed without its reward starts no cool-down and pays
    // nothing.
    if (!std::exchange(isWatchedAds, false)) return;
    StartCooldown();
    AdsController::OnWatchAdsCompleted(kAdsName);
    // The prize is left to Close's callback; if Close returns false it is paid at once, so that
    // the watched video still counts.
    if (!Close([this] { PayNextCell(); })) PayNextCell();
}

void AdsRewardController::PayNextCell() const {
    const AdsRewardBtnController cell = Cell(receivedAdsProgress);
    if (!cell.HasReward()) return;
    cell.GetReward();
    // Paying cell 4 wraps the count to 0, which is the sign to move on to the next row.
    const int received = (receivedAdsProgress + 1) % kCells;
    Prefs().SetInt(kReceivedKey, received);
    if (received == 0) Prefs().SetInt(kRowKey, adsRewardProgress + 1);
}

void AdsRewardController::ShowCooldown() const {
    const bool isCooling = CooldownLeft() > 0;
    timeLeftGo->SetActive(isCooling);
    // Also off when the current cell is empty, since a video would then pay nothing.
    watchBtn->SetInteractable(!isCooling && AdsController::IsRewardVideoAdsReady() &&
                              Cell(receivedAdsProgress).HasReward());
}

void AdsRewardController::Build() {
    ReadProgress();
    ui::Frame& frame = ui::AddFrame(
        Body(),
        {.title = Loc("ladder.title"), .size = {1250, 0}, .onClose = [this] { Close(); }, .ribbon = ui::Hue::Teal});
    Node& banner = ui::AddPicture(frame.Content(), "events/banners/cinema", {1110, 240}).GetNode();
    ui::AddLabel(banner, Loc("ladder.info"), ui::Plain(42), {500, 150}).GetNode().SetPosition(Vec2{0, 14});
    SetupData(ui::AddRow(frame.Content(), 26));
    ui::AddProgressBar(frame.Content(), {.size = {1060, 56}}).SetProgress(receivedAdsProgress, kCells);
    timeLeftGo = AddLiveClock(frame.Footer(), [] { return ClockText(CooldownLeft()); });
    watchBtn = ui::AddVideoButton(frame.Footer(), "Watch", Loc("common.watch"), [this] { OnClickClaim(); });
    ShowCooldown();
    EachSecond(Body(), [this] { ShowCooldown(); });
}

void AdsRewardController::SetupData(Node& row) const {
    for (int i = 0; i < kCells; ++i) Cell(i).Init(row, i < receivedAdsProgress, i == receivedAdsProgress);
    ui::PopInChildren(row);
}

}  // namespace game
