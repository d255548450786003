#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Asks before the game is closed. It stays in its scene, hidden between showings.
class QuitMenuPanelController final : public Panel {
public:
    QuitMenuPanelController() : Panel(UIType::ForceQuit, AfterClose::Hide) {}

    void OnHide() override;
    void OnClickQuit();

private:
    void Build() override;
};

}  // namespace game
