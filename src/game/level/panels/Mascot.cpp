#include "game/level/panels/Mascot.h"

namespace game {

// TODO(unbuilt): the rig.
Mascot& Mascot::AddTo(Node& parent, Vec2 feet) {
    return parent.AddChild("Mascot").SetPosition(feet).Add<Mascot>();
}

void Mascot::Perform(const std::string&, float, const std::string&) {}

void Mascot::Talk(bool) {}

}  // namespace game
