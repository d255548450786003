#pragma once

#include "game/events/LiveEventController.h"

namespace game {

/// What the panels of the timed events share: the frame with an illustrated banner, the count-down that closes it, the
/// page of rules, the two first-time hints, the way to the restaurants, and the bar that catches up tier by tier.
class LiveEventPanel : public Panel {
public:
    void OnHide() override;
    void BTN_Click_GO();
    void BTN_Click_OpenInfoLayer() const { infoLayer->SetActive(true); }
    void BTN_Click_CloseInfoLayer() const { infoLayer->SetActive(false); }

protected:
    static constexpr float kFillPerSecond = 0.35f;
    /// 1 once the partial fill of the current tier was shown. All tracks share it.
    static constexpr const char* kFillShownKey = "RewardFirstly";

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

    /// Runs the bar through the tiers from `savedTier` up to `tier`, and then to where the points stand. Its text
    /// counts to `firstSpan` on the first tier.
    Routine SetFill(TrackProgress progress, int savedTier, int tier, int firstSpan);
    /// The bar has come to this tier.
    virtual void ShowTier(int /*tier*/) {}
    virtual std::string CountdownText() const;

    /// Closes, unless busy, and goes on to the next pop-up after a win.
    void CloseAndGoOn();
    /// An override must call this.
    void OnClosing() override { menuButton.CheckDoneEvent(); }

    const LiveEvent& event;
    LiveEventController& menuButton;
    Ref<Node> banner;
    Ref<Node> btnGO;
    Ref<Node> btnInfo;
    Ref<Node> infoLayer;
    Ref<ui::ProgressBar> prgImg;

private:
    void Update() override;
    void BTN_Click_FirstTut0_DONE(Node& rewards) const;
    /// Raises the bar to `points` of `span`, while its text counts up to them by `countPerSecond` of the way.
    Routine FillPrgImg(int points, int span, float countPerSecond);
};

}  // namespace game
