#pragma once

#include "game/level/panels/LosePanelController.h"

namespace game {

/// Ends a lost level of an event restaurant, showing the levels around it in place of the objective.
class EventLosePanel : public LosePanelController {
public:
    EventLosePanel() : LosePanelController(UIType::EventLosePanel, "event_lose_panel") {}

protected:
    void Build() override;
    std::string ReplayScene() const override;
    /// Always, unless the player has removed ads.
    bool WantsAdBeforeReplay() const override;
    void OnLeaving() const override {}
};

}  // namespace game
