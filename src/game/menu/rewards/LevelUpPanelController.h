#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Celebrates the player's new level with a few rubies, then lets the pop-up chain go on.
class LevelUpPanelController final : public Panel {
public:
    static void Spawn(int level, int rewards) { OpenPanel<LevelUpPanelController>("LevelUpPanel", level, rewards); }

    LevelUpPanelController(int level, int rewards) : Panel(UIType::LevelUpPanel), level(level), rewards(rewards) {}

    void OnHide() override { OnClickClaim(); }
    void OnClickClaim();

private:
    void Build() override;

    int level;
    int rewards;
    Ref<Node> rewardCell;
};

}  // namespace game
