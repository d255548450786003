/*
 * Flips toggles, and keeps a group to one choice by walking everything under the group's node.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace engine {

Toggle& Toggle::SetOn(bool turnOn) {
    if (std::exchange(on, turnOn) == turnOn) return *this;
    // The others emit their change before this one does. Their own calls arrive with `on` false,
    // so they start no further walk.
    if (const auto* group = GetNode().GetInParents<ToggleGroup>(); group && on) SwitchOffOthers(group->GetNode());
    changed.Emit(on);
    return *this;
}

void Toggle::Activate() {
    SetOn(!on || GetNode().GetInParents<ToggleGroup>());
    Button::Activate();
}

void Toggle::SwitchOffOthers(const Node& under) {
    if (Toggle* other = under.Get<Toggle>(); other && other != this) other->SetOn(false);
    for (size_t i = 0; i < under.Children().size(); ++i) SwitchOffOthers(*under.Children()[i]);
}

}  // namespace engine
