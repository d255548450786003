/*
 * Draws a share from 0 to 1 as the width of a fill inside a track. `SetValue` jumps and `FillTo`
 * glides, but both go through `Show`, which limits the share, stores it and sizes the fill.
 */
#include "game/widgets/displays/ProgressBar.h"

namespace game::ui {
namespace {

constexpr float kRim = 7;
constexpr const char* kTween = "fill";

}  // namespace

ProgressBar& ProgressBar::SetValue(float share) {
    // Otherwise a fill still under way would overwrite this value at its next step.
    KillTweens(this, kTween);
    Show(share);
    return *this;
}

Tween& ProgressBar::FillTo(float share, float seconds) {
    return Animate(this, kTween).RealTime().Value(value, share, seconds, Ease::QuadOut, [this](float at) { Show(at); });
}

ProgressBar& ProgressBar::SetProgress(int done, int goal) {
    label.SetText(fmt::format("{}/{}", done, goal));
    // A goal of 0 or less counts as full. Going past the goal keeps its true text, such as
    // "12/10", over a full bar.
    return SetValue(goal > 0 ? static_cast<float>(done) / static_cast<float>(goal) : 1);
}

ProgressBar& ProgressBar::SetHue(Hue hue) {
    fill.SetSprite(SpriteOf("bar", hue));
    return *this;
}

// The fill is never shorter than its two round ends.
void ProgressBar::Show(float share) {
    value = share > 0 ? std::min(share, 1.f) : 0;
    const Vec2 groove = GetNode().Size() - Insets::All(kRim).Total();
    // At 480 by 56 the groove is 466 by 42, so a half gives a width of 254. At 0 the fill is
    // switched off, as its least width would still show.
    fill.GetNode().SetActive(value > 0).SetSize({Lerp(groove.y, groove.x, value), groove.y});
}

ProgressBar& AddProgressBar(Node& parent, const BarOptions& options) {
    const float height = options.size.y;
    Node& node = AddPicture(parent, "ui/bar_track", options.size).GetNode().SetName("Bar");
    Image& fill = AddPicture(node, {});
    fill.GetNode().SetName("Fill").Dock(anchor::kLeft, {kRim, 0});
    Text& label = AddLabel(node, {}, Outlined(std::max(height * 0.6f, kLeastTextSize)), {options.size.x - height, 0});
    if (!options.icon.empty()) Pin(AddIcon(node, options.icon, height * 1.6f).GetNode(), anchor::kLeft, {kRim, 0});
    return node.Add<ProgressBar>(fill, label).SetHue(options.hue).SetValue(0);
}

}  // namespace game::ui
