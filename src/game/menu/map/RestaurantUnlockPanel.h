#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Tells how many keys a locked restaurant takes, and leads to where they can be won.
class RestaurantUnlockPanel final : public Panel {
public:
    /// Stands for a restaurant that is not in the game yet.
    static constexpr int kComingSoon = -1;

    static void Spawn(int chapter) { OpenPanel<RestaurantUnlockPanel>("RestaurantUnlockPanel", chapter); }

    explicit RestaurantUnlockPanel(int chapter) : Panel(UIType::RestaurantUnlockPanel), chapter(chapter) {}

    void OnClickFind();

private:
    void Build() override;

    int chapter;
};

}  // namespace game
