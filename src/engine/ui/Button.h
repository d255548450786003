#pragma once

#include "engine/input/TapArea.h"

namespace engine {

/// A tap area that can be switched off. It has no look of its own: whoever builds it listens to `pressed`, `released`
/// and `interactableChanged`. While it is off it still swallows taps.
class Button : public TapArea {
public:
    /// Adds a click listener, which goes with its owner.
    Button& AddListener(Owner owner, Action action);

    bool IsInteractable() const { return interactable; }
    Button& SetInteractable(bool allow);
    bool IsHeld() const { return held; }

    Signal<bool> interactableChanged;

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;
    virtual void Activate() { clicked.Emit(); }

private:
    bool interactable = true;
    bool held = false;
    bool pressCounts = false;
};

}  // namespace engine
