#pragma once

#include "engine/ui/Button.h"
#include "game/widgets/Basics.h"

namespace game::ui {

struct ButtonOptions {
    Hue hue = Hue::Green;
    /// A sprite shown before the label.
    std::string icon;
    Vec2 size{320, 112};
};

/// A glossy button with an icon, a label or both. It squashes and clicks, and turns grey while it is switched off.
class PushButton : public Button {
public:
    /// `family` names its sprites: "button" or "round".
    PushButton(std::string family, Hue hue) : family(std::move(family)), hue(hue) {}

    PushButton& SetLabel(const Words& words);
    /// An empty name hides the icon.
    PushButton& SetIcon(std::string_view sprite);
    PushButton& SetHue(Hue newHue);
    Text& Label() const { return *label; }
    /// The row that holds the icon and the label.
    Node& Face() const { return face->GetNode(); }

    /// Adds the nodes. The builders below call it.
    PushButton& Dress(float iconSize, Action onClick);

private:
    void Repaint();

    std::string family;
    Hue hue;
    Ref<Image> face;
    Ref<Image> icon;
    Ref<Text> label;
};

// `name` is what scripts tap. `onClick` lives as long as the button, so it may capture whatever owns the button's node.
PushButton& AddButton(Node& parent, std::string name, const Words& label, Action onClick,
                      const ButtonOptions& options = {});
/// Gold, with the video mark.
PushButton& AddVideoButton(Node& parent, std::string name, const Words& label, Action onClick, Vec2 size = {320, 112});
/// `currency` is an icon, such as "icons/ruby".
PushButton& AddPriceButton(Node& parent, std::string name, std::string currency, int price, Action onClick,
                           Vec2 size = {280, 112});
/// The smallest round button that stands on its own: its disc is then as wide as the least tap area. Smaller ones
/// belong on a larger tappable thing, as a plus on a counter.
constexpr float kSmallRoundSize = 108;
PushButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Action onClick, Hue hue = Hue::Teal,
                           float size = 116);
/// Its node is called "Close".
PushButton& AddCloseButton(Node& parent, Action onClick);
/// A picture with a caption across its foot, as on the edges of the map.
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, const Words& caption, Action onClick,
                      float size = 116);
/// Makes any node with a size into a button that squashes and clicks.
Button& MakeTappable(Node& node, Action onClick);

}  // namespace game::ui
