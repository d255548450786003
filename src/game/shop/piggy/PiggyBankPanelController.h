#pragma once

#include "engine/animation/Rig.h"
#include "game/widgets/Widgets.h"

namespace game {

/// Shows what the piggy bank holds and how long it keeps it, and lets the player break it.
class PiggyBankPanelController final : public Panel {
public:
    /// A panel that is forced open does not continue the pop-up chain when it closes.
    explicit PiggyBankPanelController(bool forceOpen) : Panel(UIType::PiggybankPanel), forceOpen(forceOpen) {}

    void OnHide() override;
    void OnClickBuy();
    void OnClickInforBtn();
    void OnHideInforLayer();

    /// Where the bar, its marks and the clock lie in the world.
    Rect GaugeRect() const;

private:
    // The nodes are built in PiggyBankLayout.cpp.
    void Build() override;
    void AddGauge(Node& column);
    void AddInforLayer();

    void OnOpened() override { StartRoutine(CountDown()); }
    Routine CountDown();
    Routine ClaimReward();

    bool forceOpen;
    Ref<Rig> pigAnimator;
    Ref<Node> frame;
    Ref<Node> gauge;
    Ref<Node> clock;
    Ref<Text> timeLeftText;
    Ref<ui::Popup> inforLayer;
};

}  // namespace game
