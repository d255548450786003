#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// The small ruby shop that opens over an offer the player cannot pay for: two packs that suit the player's class.
class GamePlayBuyRuby : public Panel {
public:
    GamePlayBuyRuby() : Panel(UIType::BuyRubyPanel) {}

    /// Opens it, or the full shop where the configuration asks for that.
    static void Spawn();

protected:
    void Build() override;
};

}  // namespace game
