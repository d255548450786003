#pragma once

#include <array>

#include "game/level/LiveEventTally.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The Orange Harvest on a result panel: the way to the next reward, and the lives left as drops of water.
class HarvestGauge : public Component {
public:
    /// Shows the progress as it stands, with that many lives.
    static HarvestGauge& AddTo(Node& column, int lives);

    /// After a moment, grows by the win that has been counted meanwhile.
    void ShowWin() { outcome = &HarvestGauge::FillToNextTarget; }
    /// After a moment, spills a life; with the last one the tier's progress drains away.
    void ShowLoss() { outcome = &HarvestGauge::SpillLife; }

private:
    void OnStarted() override;
    Routine FillToNextTarget();
    Routine SpillLife();
    void ShowLives(int lives);
    Tween& MoveBar(const LiveEventTally::HarvestTier& tier);

    Ref<ui::ProgressBar> bar;
    std::array<Ref<Image>, LiveEventTally::kHarvestLives> drops;
    /// Played once the panel is on screen.
    Routine (HarvestGauge::*outcome)() = nullptr;
};

}  // namespace game
