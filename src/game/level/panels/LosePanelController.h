#pragma once

#include "game/level/panels/ResultPanel.h"

namespace game {

/// Ends a lost level. It shows how near the objective the player came and any condition that was broken, and offers
/// another try for one energy or the way to the upgrades.
class LosePanelController : public ResultPanel {
public:
    LosePanelController(int objectiveGain, bool isConditionViolate)
        : ResultPanel(UIType::LoseGamePanel, "lose_panel"),
          objectiveGain(objectiveGain),
          isConditionViolate(isConditionViolate) {}

    void OnClickReplay();
    void OnClickUpgrade();
    void OnHide() override { OnClickUpgrade(); }

protected:
    using ResultPanel::ResultPanel;

    void Build() override;
    void AddButtons(Node& footer, const char* leaveKey, const char* leaveIcon);

    virtual std::string ReplayScene() const;
    virtual bool WantsAdBeforeReplay() const { return IsInterstitialDue(); }
    virtual void OnLeaving() const;

private:
    /// False when there is none to pay with.
    bool PayEnergy() const;

    int objectiveGain = 0;
    bool isConditionViolate = false;
};

}  // namespace game
