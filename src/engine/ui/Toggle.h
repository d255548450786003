#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// Makes the toggles under its node a choice of one: switching one on switches the others off, and a tap cannot
/// switch the chosen one off.
class ToggleGroup : public Component {};

/// A button that is on or off.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    Toggle& SetOn(bool turnOn);

    /// After every change, by a tap or by `SetOn`. `clicked` follows it for a tap.
    Signal<bool> changed;

private:
    void Activate() override;
    void SwitchOffOthers(const Node& under);

    bool on;
};

}  // namespace engine
