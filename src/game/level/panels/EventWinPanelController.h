#pragma once

#include "game/level/panels/ResultPanel.h"

namespace game {

/// Ends a won level of an event restaurant. The level counts as won from the moment this opens; it pays nothing.
class EventWinPanelController : public ResultPanel {
public:
    EventWinPanelController() : ResultPanel(UIType::EventWinPanel, "event_win_panel") {}

    void OnClickContinues();
    void OnHide() override { OnClickContinues(); }

protected:
    void Build() override;
};

}  // namespace game
