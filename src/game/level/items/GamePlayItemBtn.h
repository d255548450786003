#pragma once

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

class PausePanelController;

/// One booster on the pause page. A tap chooses it for the rest of the level or takes the choice back; with none in
/// stock it offers some, and while locked it says what unlocks it.
class GamePlayItemBtn : public Component {
public:
    GamePlayItemBtn(int itemId, PausePanelController& pausePanel);

    void OnClick();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void UpdateDisplay();

    const int itemId;
    Ref<PausePanelController> pausePanel;
    /// Chosen on this visit to the page.
    bool isActive = false;
    /// Already in force.
    bool activeFromMenu = false;
    Ref<Image> cell;
    Ref<Image> boosterImage;
    Ref<Node> tick;
    Ref<Node> lock;
    Ref<Node> stock;
    Ref<Node> recommendTag;
};

}  // namespace game
