#pragma once

#include "game/menu/levels/LevelSelector.h"
#include "game/widgets/Panel.h"

namespace game {

/// Says how many keys a key box has and needs, and leads to the first level whose key is missing.
class KeyPanelController final : public Panel {
public:
    static void Spawn(LevelSelector& levelSelector, int totalKeys, int totalLevels) {
        OpenPanel<KeyPanelController>("KeyPanel", levelSelector, totalKeys, totalLevels);
    }

    KeyPanelController(LevelSelector& levelSelector, int totalKeys, int totalLevels)
        : Panel(UIType::KeyUnlockPanel), levelSelector(levelSelector), totalKeys(totalKeys), totalLevels(totalLevels) {}

    void OnClickContinue();

private:
    void Build() override;

    Ref<LevelSelector> levelSelector;
    int totalKeys;
    int totalLevels;
};

}  // namespace game
