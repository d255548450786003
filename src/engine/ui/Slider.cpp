/*
 * Turns the pointer's place along the node's width into a value; presses and drags both end in
 * SetValue, which redraws the parts and emits `changed` only when the value differs.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider& Slider::SetParts(Ref<Image> newFill, Ref<Node> newHandle) {
    fill = std::move(newFill);
    handle = std::move(newHandle);
    ShowValue();
    return *this;
}

Slider& Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    // With 4 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps > 0) newValue = std::round(newValue * static_cast<float>(steps)) / static_cast<float>(steps);
    if (std::exchange(value, newValue) == newValue) return *this;
    ShowValue();
    changed.Emit(value);
    return *this;
}

void Slider::OnPress(const Pointer& pointer) {
    Button::OnPress(pointer);
    // A press alone already sets the value, without waiting for a drag.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = GetNode().LocalRect();
    if (IsInteractable() && !track.IsEmpty()) SetValue((ToLocal(pointer.position).x - track.min.x) / track.Size().x);
}

void Slider::ShowValue() const {
    if (fill) fill->SetFillAmount(value);
    if (handle) handle->SetAnchor({value, handle->Anchor().y});
}

}  // namespace engine
