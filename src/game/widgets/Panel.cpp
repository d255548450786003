#include "game/widgets/Panel.h"

#include <optional>

#include "engine/input/Input.h"
#include "game/frame/AudioController.h"

namespace game {

namespace {

/// Real seconds with no pop-up and no press before a pop-up opens by itself, once one has shown or the player has
/// pressed while it waited: the player who has just closed one, or is busy with the menu, taps on what they meant to,
/// rather than on a pop-up that came up under their finger.
constexpr double kRestSeconds = 1;

Routine OpenWhenNoPopupShows(Action open) {
    std::optional<double> restingSince;
    for (;; co_await NextFrame()) {
        if (IsAnyPopupShowing() || App().GetInput().AnyPressed()) {
            restingSince = Time::RealNow();
        } else if (!restingSince || Time::RealNow() - *restingSince >= kRestSeconds) {
            break;
        }
    }
    open();
}

}  // namespace

bool IsAnyPopupShowing() {
    return Find<ui::Popup>() != nullptr;
}

Routine UntilNoPopupShows() {
    return Until([] { return !IsAnyPopupShowing(); });
}

void OpenInTurn(Component& owner, Action open) {
    owner.StartRoutine(OpenWhenNoPopupShows(std::move(open)));
}

void Panel::OnShow(Node& parent) {
    GetNode().SetParent(parent);
    OnShow();
}

void Panel::Open() {
    if (std::exchange(open, true)) return;
    committed = false;
    if (!std::exchange(built, true)) Build();
    if (type != UIType::none) UIController::Register(type, *this);
    AudioController::PlaySfx(popUpClip);
    GetPopup().Appear();
    OnOpened();
}

bool Panel::Close(Action then) {
    if (!std::exchange(open, false)) return false;
    committed = true;
    UIController::Unregister(*this);
    // One that stepped aside is out of sight already, and closes without a sound.
    if (!std::exchange(aside, false)) AudioController::PlaySfx(closeClip);
    GetPopup().Disappear([this, then = std::move(then)] { Finish(then); });
    OnClosing();
    return true;
}

bool Panel::CloseAtOnce() {
    if (!std::exchange(open, false)) return false;
    committed = true;
    aside = false;
    UIController::Unregister(*this);
    OnClosing();
    GetPopup().Vanish();
    Finish({});
    return true;
}

bool Panel::StepAside() {
    if (!open || aside) return false;
    aside = true;
    AudioController::PlaySfx(closeClip);
    GetPopup().Disappear();
    return true;
}

void Panel::Finish(const Action& then) {
    if (afterClose == AfterClose::Destroy) GetNode().Destroy();
    if (then) then();
    closed.Emit();
}

bool Panel::Commit() {
    if (!open || std::exchange(committed, true)) return false;
    Body().SetTakesTaps(false);
    return true;
}

void Panel::Uncommit() {
    if (!open) return;
    committed = false;
    Body().SetTakesTaps(true);
}

}  // namespace game
