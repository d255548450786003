/*
 * Shows one of three clock faces and fills it by the share it is given. Spawn() builds all of them
 * hidden; SetFillAmount() picks the face and switches only when it changes, and HideClock()
 * returns to none.
 */
#include "game/kitchen/machines/MachineClockController.h"

#include "game/kitchen/Station.h"

namespace game {

MachineClockController& MachineClockController::Spawn(Node& parent, Vec2 spawnPos) {
    // Has to keep the order of Face, whose values index both arrays.
    const std::pair<std::string, Color> looks[] = {
        {"cooking", Color::Hex(0x6cc52d)}, {"waiting", Color::Hex(0xffb21e)}, {"warning", Color::Hex(0xee4035)}};
    auto& clock = parent.AddChild("Clock").SetPosition(spawnPos).Add<MachineClockController>();
    for (size_t i = 0; i < clock.clocks.size(); ++i) {
        const auto& [name, color] = looks[i];
        Node& face = clock.GetNode().AddChild(name, false);
        face.Add<Image>("kitchens/common/clock_" + name);
        clock.clockFillLayers[i] = face.Add<Image>("kitchens/common/clock_fill").SetFill(Image::Fill::Clockwise);
        clock.clockFillLayers[i]->SetTint(color);
        face.Add<Image>("kitchens/common/mark_" + name);
        clock.clocks[i] = face;
    }
    return clock;
}

void MachineClockController::SetFillAmount(float fillAmount, bool isCooking) {
    constexpr float kWarningShare = 0.75f;
    constexpr double kTrembleRate = 28;
    constexpr float kTrembleDegrees = 12;
    // Cooking keeps the first face at any share. Otherwise a share of 0.75 still waits, and 0.76
    // warns.
    const Face face = isCooking ? kCooking : fillAmount > kWarningShare ? kWarning : kWaiting;
    // Switching only on a change keeps the pop from starting over in every frame.
    if (face != currentActiveClock) ShowClock(face);
    clockFillLayers[face]->SetFillAmount(fillAmount);
    // The rate is in radians per second, so 28 gives about four and a half swings a second, 12
    // degrees to either side.
    if (face == kWarning)
        clocks[face]->SetRotation(kTrembleDegrees * static_cast<float>(std::sin(Time::Now() * kTrembleRate)));
}

void MachineClockController::ShowClock(Face face) {
    constexpr float kPopSeconds = 0.5f;
    // Has to come before the new face is noted, as it switches off the face in currentActiveClock
    // and then resets that.
    HideClock();
    currentActiveClock = face;
    Node& node = clocks[face]->SetActive(true);
    if (face != kWarning) Animate(node, "clock").ScaleTo(node.SetScale(0), 1, kPopSeconds, Ease::QuintOut);
}

void MachineClockController::HideClock() {
    // kHidden is -1 and must not be used as an index; the check also lets this be called when
    // nothing shows.
    if (currentActiveClock != kHidden) clocks[currentActiveClock]->SetActive(false);
    currentActiveClock = kHidden;
}

}  // namespace game
