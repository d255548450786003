/*
 * Lets one press at a time count, and only if it began while interactable; OnClick relies on
 * OnRelease having run first.
 */
#include "engine/ui/Button.h"

namespace engine {

Button& Button::AddListener(Owner owner, Action action) {
    clicked.Connect(std::move(owner), std::move(action));
    return *this;
}

Button& Button::SetInteractable(bool allow) {
    if (std::exchange(interactable, allow) != allow) interactableChanged.Emit(allow);
    return *this;
}

void Button::OnPress(const Pointer& pointer) {
    // A second finger is not a second press.
    if (!interactable || held) return;
    held = true;
    TapArea::OnPress(pointer);
}

void Button::OnRelease(const Pointer& pointer) {
    // The first release ends the press; another finger's later release finds `held` false and does
    // not count.
    pressCounts = std::exchange(held, false);
    if (pressCounts) TapArea::OnRelease(pointer);
}

void Button::OnClick(const Pointer&) {
    if (interactable && pressCounts) Activate();
}

}  // namespace engine
