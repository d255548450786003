#pragma once

#include "game/events/LiveEventPanel.h"
#include "game/events/pass/PassCell.h"
#include "game/events/pass/PassController.h"

namespace game {

/// The track of the Event Pass or of Christmas Night. Opening it unlocks the tiers that the points have reached.
class PassPanelController final : public LiveEventPanel {
public:
    explicit PassPanelController(PassController& menuButton) : LiveEventPanel(menuButton), pass(menuButton.pass) {}

    void OnHide() override;
    /// Opens the offer of the gold pass.
    void OpenPackPanel();

private:
    void Build() override;
    void AddHeader();
    void AddTrack(Node& parent);
    void OnOpened() override { StartRoutine(CheckFillProcess()); }
    void OnClosing() override;
    Routine CheckFillProcess();
    Routine SetAnimationPellam();
    void ShowTier(int tier) override;
    void ShowGoldPass();

    const Pass& pass;
    Ref<ScrollView> track;
    std::vector<Ref<PassCell>> cells;
    Ref<Text> txtLevelReward;
    Ref<Node> btnOpenGoldPassPanel;
    Ref<Node> txtOpenedGoldPassPanel;
    Ref<Node> mascot;
    Ref<Panel> offer;
    /// The tier being worked towards.
    int demLevelReward = 0;
};

}  // namespace game
