#pragma once

#include "game/events/EventWidgets.h"
#include "game/events/LiveEvent.h"
#include "game/events/LiveEventData.h"
#include "game/menu/PopupChain.h"
#include "game/shop/OfferTime.h"

namespace game {

/// The menu's side of a timed event. It introduces the event, shows its button while it runs, opens its panel, and ends
/// it when the player's time is up.
class LiveEventController : public Component {
public:
    const LiveEvent& event;

    /// A step of the pop-up chain: starts the player's time and points at the button. Until that is tapped, every ask
    /// starts the time anew.
    ChainResult Introduce();
    /// Ends the event if the time is up, and brings the button up to date.
    void CheckDoneEvent();
    void OnClickOpenPanel();
    /// Does nothing while the panel is open.
    void OpenPackPanel();
    bool IsPanelOpen() const { return panel && panel->IsOpen(); }
    /// Flies a win's tokens from a place in the world to the button.
    void FlyTokens(Vec3 from) const;

    virtual bool GetActiveEvent() const { return Data().active; }
    virtual std::string CountdownText() const;

protected:
    LiveEventController(const LiveEvent& event, Node& dock);

    virtual const LiveEventData& Data() const = 0;
    virtual Panel& CreatePanel() = 0;
    /// Draws the event's progress on the button.
    virtual void RefreshButton() = 0;
    virtual void OnIntroduced() {}
    virtual void OnFirstTap() {}
    /// A tap on the button was accepted.
    virtual void OnButtonTap() {}

    /// Starts the clock of an event that is switched on.
    void OnStarted() override;
    /// Lets a piggy bank that has just become full go before a claim, once.
    static bool YieldsToFullPiggy();
    /// Hangs a small bar under the button.
    ui::ProgressBar& AddButtonBar(ui::Hue hue) const;
    /// Introduced, switched on and not yet done.
    bool IsRunning() const { return event.IsShown() && GetActiveEvent() && !event.IsDone(); }

    DockButton button;
    bool isIntroducing = false;

private:
    void Update() override;
    bool IsOver() const { return !isClockRunning || event.SecondsLeft() <= 0 || event.IsDone(); }
    void CheckTimeEndEvent() const;

    Ref<Panel> panel;
    TapGate gate;
    /// False for an event that was switched off when the menu started, which counts as over.
    bool isClockRunning = false;
};

}  // namespace game
