#pragma once

#include <span>

#include "game/events/LiveEventPanel.h"
#include "game/events/pass/ItemEventPassController.h"
#include "game/events/pass/PassController.h"

namespace game {

/// The track of the Event Pass or of Christmas Night. Opening it unlocks the tiers that the points have reached.
class PassPanelController : public LiveEventPanel {
public:
    explicit PassPanelController(PassController& menuButton) : LiveEventPanel(menuButton), pass(menuButton.pass) {}

    void OnHide() override;
    /// Opens the offer of the gold pass.
    void OpenPackPanel();

protected:
    /// A step of the mascot's cycle.
    struct Pose {
        const char* clip;
        float seconds;
    };

    virtual std::span<const Pose> MascotCycle() const = 0;
    /// Closes the track at the player's wish.
    virtual void Leave() = 0;

private:
    void Build() override;
    void AddHeader();
    void Inititems(Node& parent);
    void OnOpened() override { StartRoutine(CheckFillProcess()); }
    void OnClosing() override;
    Routine CheckFillProcess();
    Routine SetAnimationPellam();
    void ShowTier(int tier) override;
    void ShowTopTier();
    void ShowGoldPass();

    const Pass& pass;
    Ref<ScrollView> track;
    std::vector<Ref<ItemEventPassController>> EventPassItems;
    Ref<Text> txtLevelReward;
    Ref<Node> btnOpenGoldPassPanel;
    Ref<Node> txtOpenedGoldPassPanel;
    Ref<Node> mascot;
    Ref<Panel> offer;
    /// The tier being worked towards.
    int demLevelReward = 0;
};

/// Closing the Event Pass after a win goes on to the next pop-up.
class EventPassPanelController final : public PassPanelController {
public:
    using PassPanelController::PassPanelController;

private:
    std::span<const Pose> MascotCycle() const override;
    void Leave() override { CloseAndGoOn(); }
};

/// Closing Christmas Night leads nowhere.
class ChristmasNightPanelController final : public PassPanelController {
public:
    using PassPanelController::PassPanelController;

private:
    std::span<const Pose> MascotCycle() const override;
    void Leave() override { Close(); }
};

}  // namespace game
