#include "game/widgets/controls/Switch.h"

#include "game/frame/ButtonClickAudio.h"

namespace game::ui {
namespace {

constexpr Vec2 kSize{160, kLeastTapSize};
constexpr float kSlideSeconds = 0.16f;

/// The picture of a switch: its track shows the state, and its handle slides to that side.
class SliderController : public Component {
public:
    SliderController(Image& track, Node& handle) : track(track), handle(handle) {}

    void SetSlideValue(bool isOn) {
        track.SetSprite(TrackSprite(isOn));
        handle.SetPosition(HandlePosition(isOn));
    }

    void OnValueChanged(bool isOn) {
        track.SetSprite(TrackSprite(isOn));
        Animate(this, "slide").RealTime().MoveTo(handle, HandlePosition(isOn), kSlideSeconds, Ease::BackOut);
    }

private:
    static const char* TrackSprite(bool isOn) { return isOn ? "ui/toggle_on" : "ui/toggle_off"; }
    static Vec2 HandlePosition(bool isOn) { return {isOn ? 40 : -40, 0}; }

    Image& track;
    Node& handle;
};

}  // namespace

Toggle& AddSwitch(Node& parent, std::string name, bool isOn, std::function<void(bool)> onChange) {
    Node& node = AddBox(parent, kSize, std::move(name));
    auto& slider = node.Add<SliderController>(node.Add<Image>(), AddPicture(node, "ui/toggle_knob").GetNode());
    slider.SetSlideValue(isOn);
    Toggle& toggle = node.Add<Toggle>(isOn);
    toggle.changed.Connect(toggle, [&slider](bool on) { slider.OnValueChanged(on); });
    if (onChange) toggle.AddListener(toggle, [&toggle, onChange = std::move(onChange)] { onChange(toggle.IsOn()); });
    // Added last, so that the switch for sound effects is heard coming on and not going off.
    node.Add<ButtonClickAudio>(ButtonClickAudio::Options{.btnClickAudio = "sfx/toggle"});
    return toggle;
}

}  // namespace game::ui
