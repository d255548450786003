#pragma once

#include "game/menu/levels/LevelSelector.h"
#include "game/widgets/Panel.h"

namespace game {

/// The roulette after a video: it draws a booster that is not chosen yet, grants it, and starts the level with it.
class FreeBoostPanelController final : public Panel {
public:
    static void Spawn(LevelSelector& levelSelector) {
        OpenPanel<FreeBoostPanelController>("FreeBoostPanel", levelSelector);
    }

    explicit FreeBoostPanelController(LevelSelector& levelSelector)
        : Panel(UIType::FreeItemPanel), levelSelector(levelSelector) {}

private:
    void Build() override;
    void OnOpened() override { StartRoutine(RandomIcon()); }
    Routine RandomIcon();
    void ShowDraw(int itemId);

    Ref<LevelSelector> levelSelector;
    Ref<Image> iconImage;
    Ref<Text> itemName;
};

}  // namespace game
