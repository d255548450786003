/*
 * Connects the tap area's three signals to feedback: a click plays the sound, a press shrinks the
 * face at once, and a release lets a tween bring it back.
 */
#include "game/frame/ButtonClickAudio.h"

#include "engine/input/TapArea.h"
#include "game/frame/AudioController.h"

namespace game {
namespace {

constexpr float kHeldScale = 0.9f;
constexpr float kSpringSeconds = 0.14f;

}  // namespace

void ButtonClickAudio::OnCreated() {
    const Ref<TapArea> button = GetNode().Get<TapArea>();
    button->clicked.Connect(this, [this] { AudioController::PlaySfx(options.btnClickAudio); });
    if (options.isNotScale) return;
    // Comes before the connections because Squash and SpringBack both follow `face`.
    if (!options.face) options.face = GetNode();
    button->pressed.Connect(this, [this] { Squash(); });
    button->released.Connect(this, [this] { SpringBack(); });
}

void ButtonClickAudio::Squash() {
    // A spring still running from the last release would pull the face back to full size while it
    // is held.
    KillTweens(this);
    options.face->SetScale(kHeldScale);
}

void ButtonClickAudio::SpringBack() {
    Animate(this, "spring").RealTime().ScaleTo(options.face, 1, kSpringSeconds, Ease::BackOut);
}

}  // namespace game
