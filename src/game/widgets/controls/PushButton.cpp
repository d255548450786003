/*
 * Builds the kit's buttons and wires up their taps. The `PushButton` builders make a box, then
 * call `Dress` for the face, icon and label, and last set what the button shows. Icon buttons and
 * tappable nodes use a plain `Button` instead. Both kinds go through `Listen`, which adds the
 * click feedback, the listener and a large enough tap area.
 */
#include "game/widgets/controls/PushButton.h"

#include "game/frame/ButtonClickAudio.h"

namespace game::ui {
namespace {

constexpr float kDisabledIconAlpha = 0.6f;

void Listen(Button& button, Action onClick, ButtonClickAudio::Options feedback) {
    const Rect area = button.GetNode().LocalRect();
    const Vec2 size = area.Size();
    // An 80 by 112 button gets a 96 by 112 tap box around the same centre. The size is read only
    // once, here, so a node needs its size beforehand; an empty one keeps the box it has.
    if (!area.IsEmpty() && std::min(size.x, size.y) < kLeastTapSize) {
        button.SetBox({std::max(size.x, kLeastTapSize), std::max(size.y, kLeastTapSize)}, area.Centre());
    }
    button.GetNode().Add<ButtonClickAudio>(std::move(feedback));
    if (onClick) button.AddListener(button, std::move(onClick));
}

}  // namespace

PushButton& PushButton::SetLabel(const Words& words) {
    words.ShowIn(*label);
    label->GetNode().SetActive(!words.IsEmpty());
    return *this;
}

PushButton& PushButton::SetIcon(std::string_view sprite) {
    icon->SetSprite(sprite).GetNode().SetActive(!sprite.empty());
    return *this;
}

PushButton& PushButton::SetHue(Hue newHue) {
    hue = newHue;
    Repaint();
    return *this;
}

PushButton& PushButton::Dress(float iconSize, Action onClick) {
    const float height = GetNode().Size().y;
    Node& row = GetNode().AddChild("Face").Stretch();
    // More room below than above, where the button has its lip.
    const Insets padding{height * 0.2f, height * 0.06f, height * 0.2f, height * 0.16f};
    row.Add<Row>(LayoutOptions{.spacing = height * 0.1f, .padding = padding});
    face = row.Add<Image>();
    icon = AddIcon(row, {}, iconSize);
    // A height of 112 gives a size of about 47. Buttons lower than about 67 stay at 28, and those
    // higher than about 133 at 56.
    label = AddLabel(row, {}, Plain(std::clamp(height * 0.42f, kLeastTextSize, 56.f)));
    // Comes after the face, icon and label exist, as all three calls reach into them. Both icon
    // and label start out hidden.
    SetIcon({}).SetLabel({}).Repaint();
    interactableChanged.Connect(this, [this](bool) { Repaint(); });
    Listen(*this, std::move(onClick), {.face = row});
    return *this;
}

void PushButton::Repaint() {
    // Grey only replaces the sprite: `hue` is kept, so the colour returns when the button is
    // switched on again.
    face->SetSprite(SpriteOf(family, IsInteractable() ? hue : Hue::Grey));
    icon->GetNode().SetAlpha(IsInteractable() ? 1 : kDisabledIconAlpha);
    // The style is made anew from the hue, and only the font size carries over. Any other change
    // made to the label's style is lost at the next repaint.
    TextStyle style = hue == Hue::Cream ? Plain(label->Style().size) : Outlined(label->Style().size);
    // Loose lines make a long label shrink a little before it takes a second one.
    style.lineHeight = 1.25f;
    label->SetStyle(style);
}

PushButton& AddButton(Node& parent, std::string name, const Words& label, Action onClick,
                      const ButtonOptions& options) {
    PushButton& button = AddBox(parent, options.size, std::move(name)).Add<PushButton>("button", options.hue);
    // The icon and label are set after `Dress`, which clears both.
    return button.Dress(options.size.y * 0.6f, std::move(onClick)).SetIcon(options.icon).SetLabel(label);
}

PushButton& AddVideoButton(Node& parent, std::string name, const Words& label, Action onClick, Vec2 size) {
    return AddButton(parent, std::move(name), label, std::move(onClick), {Hue::Gold, "icons/video", size});
}

PushButton& AddPriceButton(Node& parent, std::string name, std::string currency, int price, Action onClick, Vec2 size) {
    return AddButton(parent, std::move(name), price, std::move(onClick), {Hue::Green, std::move(currency), size});
}

PushButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Action onClick, Hue hue, float size) {
    PushButton& button = AddBox(parent, {size, size}, std::move(name)).Add<PushButton>("round", hue);
    return button.Dress(size * 0.58f, std::move(onClick)).SetIcon(icon);
}

PushButton& AddCloseButton(Node& parent, Action onClick) {
    return AddRoundButton(parent, "Close", "icons/close", std::move(onClick), Hue::Red, kSmallRoundSize);
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, const Words& caption, Action onClick,
                      float size) {
    Node& node = AddBox(parent, {size, size}, std::move(name));
    Node& face = node.AddChild("Face").Stretch();
    AddIcon(face, "ui/medallion", size).GetNode().SetName("Medallion");
    AddIcon(face, icon, size * 0.76f).GetNode().SetPosition(Vec2{0, size * 0.04f});
    // Wider than the medallion, so that a long caption such as "Phần thưởng" stays whole on one line.
    constexpr float kCaptionReach = 1.6f;
    // At the default size of 116 the caption is about 186 wide, so it reaches some 35 beyond the
    // medallion on each side.
    Pin(AddLabel(face, caption, Outlined(28), {size * kCaptionReach, 48}).GetNode(), anchor::kBottom, {0, 8});
    Button& button = node.Add<Button>();
    Listen(button, std::move(onClick), {.face = face});
    return button;
}

Button& MakeTappable(Node& node, Action onClick) {
    Button& button = node.Add<Button>();
    Listen(button, std::move(onClick), {});
    return button;
}

}  // namespace game::ui
