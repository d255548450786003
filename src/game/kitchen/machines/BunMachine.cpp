/*
 * Serves a ready stock, one piece a tap, without any work cycle. OnSelect darkens the picture and
 * OnSelectUp resets the tint on release.
 */
#include "game/kitchen/machines/BunMachine.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

void BunMachine::OnCreated() {
    Machine::OnCreated();
    ShowStock();
    // A machine without a tap area has no release to listen for.
    if (tapArea) tapArea->released.Connect(this, [this] { OnSelectUp(); });
}

void BunMachine::OnSelect() {
    constexpr Color kPressed{0.5, 0.5, 0.5, 1};
    if (!isPlaying || !isIngredientUnlocked) return;
    Swell();
    Tint(kPressed);
    PlaySound("sfx/tick");
    ServeFood();
}

void BunMachine::Tint(Color color) {
    if (auto* stock = GetNode().GetInChildren<Image>()) stock->SetTint(color);
}

}  // namespace game
