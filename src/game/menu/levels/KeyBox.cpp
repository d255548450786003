#include "game/menu/levels/KeyBox.h"

#include "game/frame/AudioController.h"
#include "game/widgets/Widgets.h"

namespace game {

void KeyBox::OnCreated() {
    if (IsComplete()) ui::AddRays(GetNode(), 300);
    // The box stands within its place in the list, so that none of it shows in a view whose edge runs along that
    // place; its count and key hang a little below it, into the gap beneath.
    box = ui::AddIcon(GetNode(), "icons/key_box", 170);
    box->GetNode().SetPosition(Vec2{0, 12});
    if (IsComplete()) ui::Sway(box->GetNode(), 5, 0.8f);
    keyCount = ui::AddProgressBar(GetNode(), {.size = {170, 50}, .hue = ui::Hue::Gold});
    keyCount->GetNode().SetPosition(Vec2{16, -76});
    key = ui::AddIcon(GetNode(), "icons/key", 70).GetNode().SetPosition(Vec2{-76, -74});
    ShowCount(totalKeys);
    ui::MakeTappable(GetNode(), [this] { OnClickBox(); });
}

void KeyBox::OnClickBox() {
    constexpr float kOpenSeconds = 0.8f;
    if (!IsComplete()) return ExplainMissingKeys();
    if (std::exchange(hasClickOpenBox, true)) return;
    AudioController::PlaySfx("sfx/box_open");
    ui::Punch(box->SetSprite("icons/key_box_open").GetNode(), 1.4f);
    ui::BurstSparkles(GetNode().WorldPosition().XY(), 220);
    After(this, kOpenSeconds, [this] {
        GetNode().SetActive(false);
        OnBoxOpened();
    });
}

}  // namespace game
