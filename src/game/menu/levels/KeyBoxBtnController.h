#pragma once

#include "game/menu/levels/KeyBox.h"
#include "game/menu/levels/LevelSelectorController.h"

namespace game {

/// The key box of an ordinary restaurant. It takes in the key of the level just won, which ends that level's
/// hand-over to the menu.
class KeyBoxBtnController final : public KeyBox {
public:
    KeyBoxBtnController(LevelSelectorController& levelSelector, int chapter)
        : levelSelector(levelSelector), chapter(chapter) {}

    void OnClickBox() override;

private:
    void OnCreated() override;
    void ExplainMissingKeys() override;
    void OnBoxOpened() override { levelSelector.OnClickOpenLevelBox(); }
    Routine Collect();
    Routine FlyKeyIn(Vec3 from);
    void ShowTutorialIfNew();

    LevelSelectorController& levelSelector;
    int chapter;
    bool isCollectingKey = false;
};

}  // namespace game
