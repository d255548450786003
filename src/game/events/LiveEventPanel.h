#pragma once

#include "game/events/LiveEventController.h"

namespace game {

/// What the panels of the timed events share: the frame with an illustrated banner, the count-down that closes it, the
/// page of rules, the two first-time hints, the way to the restaurants, and the bar that catches up tier by tier.
class LiveEventPanel : public Panel {
public:
    void OnHide() override;
    void BTN_Click_GO();

protected:
    static constexpr float kFillPerSecond = 0.35f;

    explicit LiveEventPanel(LiveEventController& menuButton)
        : Panel(menuButton.event.panelType), event(menuButton.event), menuButton(menuButton) {}

    /// Adds the frame and its banner, and returns the column that the track goes into.
    Node& AddEventFrame(std::string_view bannerSprite, Vec2 bannerSize, ui::Hue ribbon);
    /// The page lists the event's three rules, each under one of `pictures`.
    void AddInfoLayer(const std::array<std::string, 3>& pictures);
    /// Explains the bar and then the rewards, if that has not been done.
    Routine ShowFirstTutorial(Ref<Node> rewards);
    /// Waits for the panel to have popped in, taking no taps meanwhile.
    Routine Settle();

    /// Runs the bar through the tiers from `savedTier` up to `tier`, and then to where the points stand.
    Routine SetFill(TrackProgress progress, int savedTier, int tier);
    /// The bar has come to this tier.
    virtual void ShowTier(int /*tier*/) {}
    virtual std::string CountdownText() const;

    /// An override must call this.
    void OnClosing() override { menuButton.CheckDoneEvent(); }

    const LiveEvent& event;
    LiveEventController& menuButton;
    Ref<Node> banner;
    Ref<Node> btnGO;
    Ref<Node> infoLayer;
    Ref<ui::ProgressBar> prgImg;

private:
    void Update() override;
    Routine FillBar(int points, int span);
};

}  // namespace game
