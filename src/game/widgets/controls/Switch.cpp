#include "game/widgets/controls/Switch.h"

#include "game/frame/ButtonClickAudio.h"

namespace game::ui {
namespace {

constexpr Vec2 kSize{160, kLeastTapSize};
constexpr float kSlideSeconds = 0.16f;

const char* TrackSprite(bool isOn) {
    return isOn ? "ui/toggle_on" : "ui/toggle_off";
}

Vec2 KnobPosition(bool isOn) {
    return {isOn ? 40 : -40, 0};
}

}  // namespace

Toggle& AddSwitch(Node& parent, std::string name, bool isOn, std::function<void(bool)> onChange) {
    Node& node = AddBox(parent, kSize, std::move(name));
    Image& track = node.Add<Image>(TrackSprite(isOn));
    Node& knob = AddPicture(node, "ui/toggle_knob").GetNode().SetPosition(KnobPosition(isOn));
    Toggle& toggle = node.Add<Toggle>(isOn);
    toggle.changed.Connect(toggle, [&track, &knob](bool on) {
        track.SetSprite(TrackSprite(on));
        Animate(knob, "slide").RealTime().MoveTo(knob, KnobPosition(on), kSlideSeconds, Ease::BackOut);
    });
    if (onChange) toggle.AddListener(toggle, [&toggle, onChange = std::move(onChange)] { onChange(toggle.IsOn()); });
    // Added last, so that the switch for sound effects is heard coming on and not going off.
    node.Add<ButtonClickAudio>(ButtonClickAudio::Options{.btnClickAudio = "sfx/toggle"});
    return toggle;
}

}  // namespace game::ui
