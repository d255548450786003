#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace engine {

/// A value from 0 to 1 that is set by pressing or dragging along the node's width, on a canvas.
class Slider : public Button {
public:
    /// With `steps` above 0 the value is a whole number of steps: 1 makes a switch.
    explicit Slider(int steps = 0) : steps(steps) {}

    /// The image that is filled up to the value, and the child that is anchored at it. Either may be null.
    Slider& SetParts(Ref<Image> newFill, Ref<Node> newHandle);

    float Value() const { return value; }
    Slider& SetValue(float newValue);

    Signal<float> changed;

private:
    void OnPress(const Pointer& pointer) override;
    bool OnBeginDrag(const Pointer&) override { return IsInteractable(); }
    void OnDrag(const Pointer& pointer) override;
    void ShowValue() const;

    int steps;
    float value = 0;
    Ref<Image> fill;
    Ref<Node> handle;
};

}  // namespace engine
