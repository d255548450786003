/*
 * Places the chef's rig, dressed for the season, and switches its animations on request; AddTo has
 * to create the rig before Perform or Talk can use it.
 */
#include "game/level/panels/Mascot.h"

#include "game/events/christmas/ChristmasCalendarDataController.h"

namespace game {

Mascot& Mascot::AddTo(Node& parent, Vec2 feet) {
    Node& node = parent.AddChild("Mascot").SetPosition(feet);
    Mascot& mascot = node.Add<Mascot>();
    mascot.skeletonAnimation =
        node.Add<Rig>("chef", ChristmasCalendarDataController::IsSkinWorn() ? "noel" : "default");
    // Hints stop the game's clock, and he talks on.
    mascot.skeletonAnimation->SetClock(Clock::Real).Loop("idle");
    return mascot;
}

void Mascot::Perform(const std::string& opening, const std::string& idle) {
    skeletonAnimation->Play(opening, {.then = idle});
}

void Mascot::Talk(bool facesLeft) {
    // The flip is set on every call, so passing false turns him back.
    skeletonAnimation->SetFlipped(facesLeft).Loop("talk");
}

}  // namespace game
