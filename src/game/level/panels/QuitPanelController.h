#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Asks before the back key on the menu ends the application.
class QuitPanelController : public Panel {
public:
    QuitPanelController() : Panel(UIType::ForceQuit, AfterClose::Hide) {}

    void OnClickQuit();

protected:
    void Build() override;
};

}  // namespace game
