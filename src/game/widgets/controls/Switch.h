#pragma once

#include "engine/ui/Toggle.h"
#include "game/widgets/Basics.h"

namespace game::ui {

/// An on-off switch with a sliding knob. `onChange` hears of the player's taps, not of `SetOn`.
Toggle& AddSwitch(Node& parent, std::string name, bool isOn, std::function<void(bool)> onChange);

}  // namespace game::ui
