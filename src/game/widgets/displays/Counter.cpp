/*
 * Runs whole numbers up or down in a text, either a bare one or that of a chip. The chip keeps two
 * amounts: `value`, the one it was last given, and `shown`, the one on display, which lags behind
 * while a count is running.
 */
#include "game/widgets/displays/Counter.h"

#include "game/widgets/controls/PushButton.h"
#include "game/widgets/effects/Motion.h"

namespace game::ui {
namespace {

constexpr const char* kTween = "count";

/// In whole numbers, since a float cannot tell large amounts apart.
int Between(int from, int to, float share) {
    // Rounds to the nearest, halves away from zero: from 0 to 10 at a share of 0.25 is 2.5, so 3.
    return static_cast<int>(std::lround(std::lerp<double>(from, to, share)));
}

}  // namespace

Tween& CountUp(Text& text, int from, int to, float seconds, std::string prefix) {
    const auto show = [&text, from, to, prefix = std::move(prefix)](float share) {
        text.SetText(prefix + std::to_string(Between(from, to, share)));
    };
    // Writes the start value at once, without waiting for the tween's first step.
    show(0);
    return Animate(text, kTween).RealTime().Run(seconds, Ease::QuadOut, show);
}

void Counter::SetValue(int amount) {
    // A count still running would write over the new amount at its next step.
    KillTweens(this, kTween);
    Show(value = amount);
}

void Counter::CountTo(int amount, float seconds) {
    // Asking again for the same amount leaves a running count undisturbed.
    if (std::exchange(value, amount) == amount) return;
    if (amount > shown) Punch(icon.GetNode());
    // `from` is copied because `Show` changes `shown` at each step.
    Animate(this, kTween).RealTime().Run(seconds, Ease::QuadOut, [this, from = shown](float share) {
        Show(Between(from, value, share));
    });
}

void Counter::Show(int amount) {
    text.SetText(shown = amount);
}

Counter& AddCounter(Node& parent, std::string name, std::string_view icon, Action onPlus, float width) {
    Node& node = AddBox(parent, {width, kLeastTapSize}, std::move(name));
    AddBackground(node, "ui/chip", {24, 10, 0, 6});
    Image& image = AddIcon(node, icon, kLeastTapSize);
    image.GetNode().SetAnchor(anchor::kLeft).SetPosition(Vec2{44, 0});
    TextStyle style = kBody;
    style.wrap = false;
    Text& text = AddLabel(node, 0, style);
    text.GetNode().Stretch({92, 16, onPlus ? 74.f : 24.f, 18});
    if (onPlus) {
        Node& plus = Pin(AddIcon(node, "ui/round_green", 76).GetNode(), anchor::kRight, {-36, -2});
        AddIcon(plus, "icons/plus", 46).GetNode().SetPosition(Vec2{0, 3});
        MakeTappable(node, std::move(onPlus));
    }
    return node.Add<Counter>(text, image);
}

}  // namespace game::ui
