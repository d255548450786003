#pragma once

#include "engine/ui/Button.h"
#include "game/widgets/Panel.h"

namespace game {

/// Sells energy, on the menu and after a lost level: a full bar for rubies, or one for a video.
class EnergyPanelController final : public Panel {
public:
    static constexpr int kRefillRubies = 40;

    static void Spawn(Action onBuyCallback = {});

    explicit EnergyPanelController(Action onBuyCompleted)
        : Panel(UIType::EnergyPanel), onBuyCompleted(std::move(onBuyCompleted)) {}

    void OnClickBuyEnergy();
    void OnClickShowVideo();

private:
    void Build() override;
    void OnEarnReward();
    void Finish();

    Action onBuyCompleted;
};

}  // namespace game
