/*
 * Shows a short text that floats up, fades and destroys its own node.
 */
#include "game/level/hud/ComboTextController.h"

#include "game/widgets/Widgets.h"

namespace game {

void ComboTextController::Spawn(Vec2 spawnPos, Node& parent, const std::string& comboValue) {
    parent.AddChild("ComboText").SetWorldPosition(spawnPos).Add<ComboTextController>().Init(comboValue);
}

void ComboTextController::Init(const std::string& comboValue) {
    constexpr float kLifeSeconds = 1;
    constexpr Vec2 kRise{0, 90};
    Node& node = ui::MarkPassing(GetNode());
    // The pop plays on the label, and the rise and fade on its parent, so the tweens do not
    // compete.
    ui::PopIn(ui::AddLabel(node, comboValue, ui::Outlined(48, ui::kGold)).GetNode());
    // QuintIn starts slowly: halfway through, the text has risen only about 3 of its 90 pixels.
    Animate(this)
        .MoveTo(node, node.Position() + kRise, kLifeSeconds, Ease::QuintIn)
        .With()
        .FadeTo(node, 0, kLifeSeconds, Ease::QuintIn)
        .Call([&node] { node.Destroy(); });
}

}  // namespace game
