#pragma once

#include "game/events/EventWidgets.h"

namespace game {

/// The ruby packs of the Christmas season. Each can be taken once, ever. While one is left the menu has a button for
/// them, and the panel opens by itself once a run.
class ChristmasEventController final : public Panel {
public:
    /// Adds the panel to the menu and its button to `dock`, if the season is on.
    static void Install(Node& dock);
    static bool IsEventActive();

    ChristmasEventController() : Panel(UIType::ChrismateEventPanel, AfterClose::Hide) {}

private:
    void Build() override;
    void ShowButton();
    void OnClosed();

    DockButton eventBtn;
};

}  // namespace game
