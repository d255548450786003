/*
 * Builds a row with the harvest's progress and lives, then optionally animates a win or a loss.
 * ShowWin and ShowLoss merely store which routine to play; OnStarted runs it, so they have to be
 * called before then.
 */
#include "game/level/panels/HarvestGauge.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kPauseSeconds = 1;
constexpr float kBarPerSecond = 0.35f;
constexpr std::array kRewardBoxes{"icons/chest_wood", "icons/chest_teal", "icons/chest_royal"};

}  // namespace

HarvestGauge& HarvestGauge::AddTo(Node& column, int lives) {
    const auto tier = LiveEventTally::CurrentHarvestTier();
    Node& row = ui::AddCardRow(column, {0, 100}, "ui/well", 8).SetName("Harvest");
    auto& gauge = row.Add<HarvestGauge>();
    ui::AddIcon(row, "level/results/orange", 72);
    gauge.bar =
        ui::AddProgressBar(row, {.size = {300, 50}, .hue = ui::Hue::Gold}).SetProgress(tier.fillNow, tier.fillMax);
    // Tiers beyond the last picture get no box. A negative index turns into a huge size_t and is
    // skipped too.
    if (static_cast<size_t>(tier.index) < kRewardBoxes.size()) ui::AddIcon(row, kRewardBoxes[tier.index], 76);
    for (Ref<Image>& drop : gauge.drops) drop = ui::AddPicture(row, "level/results/life", {44, 62});
    gauge.ShowLives(lives);
    return gauge;
}

void HarvestGauge::OnStarted() {
    if (outcome) StartRoutine((this->*outcome)());
}

void HarvestGauge::ShowLives(int lives) {
    for (int i = 0; i < std::ssize(drops); ++i)
        drops[i]->SetSprite(i < lives ? "level/results/life" : "level/results/life_lost");
}

Tween& HarvestGauge::MoveBar(const LiveEventTally::HarvestTier& tier) {
    // The time grows with the distance, so the bar keeps one speed: from 0.2 to 0.9 takes 0.7 /
    // 0.35 = 2 seconds.
    return bar->FillTo(tier.Share(), std::abs(tier.Share() - bar->Value()) / kBarPerSecond);
}

Routine HarvestGauge::FillToNextTarget() {
    co_await Seconds(kPauseSeconds);
    // Read again after the pause, to pick up a win counted since the gauge was built.
    const auto tier = LiveEventTally::CurrentHarvestTier();
    bar->Label().SetText(fmt::format("{}/{}", tier.fillNow, tier.fillMax));
    MoveBar(tier);
}

Routine HarvestGauge::SpillLife() {
    // Taken as the count after the loss. The clamp keeps it a valid index into drops, even when
    // lives + 1 are shown.
    const int lives = std::clamp(LiveEventTally::HarvestLives(), 0, LiveEventTally::kHarvestLives - 1);
    const int fillMax = LiveEventTally::CurrentHarvestTier().fillMax;
    ShowLives(lives + 1);
    co_await Seconds(kPauseSeconds);
    // With 2 lives the row goes from three drops to two, and the third is punched. With 0 it goes
    // from one drop to a full row, while the bar drains.
    ShowLives(lives > 0 ? lives : LiveEventTally::kHarvestLives);
    ui::Punch(drops[lives]->GetNode(), 1.5f);
    ui::FloatText(drops[lives]->GetNode().WorldPosition().XY(), "-1", ui::kCoral);
    if (lives == 0) MoveBar({}).Call([this, fillMax] { bar->SetProgress(0, fillMax); });
}

}  // namespace game
