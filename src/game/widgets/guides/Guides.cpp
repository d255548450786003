/*
 * Builds the nodes that guide a player: speech bubbles, a tapping hand, an arrow, tooltips and
 * toasts. Bubbles, hands and arrows go under the parent they are given and stay there. Tooltips
 * and toasts go on the effects canvas: each first clears its predecessor by name, then is built,
 * popped in and left to a timed fade that destroys it.
 */
#include "game/widgets/guides/Guides.h"

#include "engine/input/Input.h"
#include "game/widgets/effects/Motion.h"

namespace game::ui {
namespace {

constexpr float kTailLength = 34;
constexpr float kScreenMargin = 16;
constexpr float kTooltipSeconds = 4;
constexpr float kFadeSeconds = 0.25f;

struct TailPlace {
    Vec2 side;
    /// How far in from that side the bubble's outline runs.
    Vec2 offset;
    float degrees = 0;
};

/// By `Tail`.
constexpr TailPlace kTailPlaces[] = {
    {},
    {anchor::kBottom, {0, 11}, 0},
    {anchor::kTop, {0, -3}, 180},
    {anchor::kLeft, {3, 0}, -90},
    {anchor::kRight, {-3, 0}, 90},
};

// The fade follows the wait, so a tooltip with its 4 seconds is gone after about 4.25.
void FadeAwayAfter(Node& node, float seconds) {
    Animate(node, "fade").RealTime().Wait(seconds).FadeTo(node, 0, kFadeSeconds).Call([&node] { node.Destroy(); });
}

/// Clears away what was shown under this name, so that only one shows at a time.
void Dismiss(std::string_view name) {
    // A node of the same name under another parent is left alone.
    if (Node* shown = FindNode(name); shown && shown->Parent() == &EffectsCanvas()) shown->SetActive(false).Destroy();
}

}  // namespace

Labelled AddBubble(Node& parent, const Words& words, float width, Tail tail) {
    Node& bubble = AddBox(parent, {width, 0}, "Bubble");
    bubble.Add<Image>("ui/bubble");
    bubble.Add<Column>(LayoutOptions{.spacing = 12, .padding = {36, 28, 36, 38}});
    if (tail != Tail::None) {
        // The rows stand in the order of the enum's values, so a new `Tail` needs its row at the
        // same index.
        const TailPlace& place = kTailPlaces[static_cast<int>(tail)];
        Node& node = AddPicture(bubble, "ui/bubble_tail").GetNode().SetName("Tail").SetRotation(place.degrees);
        Pin(node, place.side, place.offset);
    }
    return {bubble, AddLabel(bubble, words)};
}

Node& AddHand(Node& parent) {
    Node& hand = parent.AddChild("Hand");
    Node& ripple = AddPicture(hand, "ui/ring").GetNode().SetAlpha(0);
    Node& glove = AddPicture(hand, "ui/hand").GetNode();
    // At height 0 the glove is at the node's own place, at scale 0.9; at height 1 it is drawn back
    // by the whole offset, at scale 1.05.
    const auto lift = [&glove](float height) {
        const Vec2 offset = Vec2{22, -26} * height;
        glove.SetPosition(glove.IsOnCanvas() ? offset : CanvasToWorld(offset)).SetScale(Lerp(0.9f, 1.05f, height));
    };
    const auto spread = [&ripple](float t) { ripple.SetScale(Lerp(0.2f, 1.2f, t)).SetAlpha(1 - t); };
    Tween& tap = Animate(hand).RealTime().Loop().Value(1.f, 0.f, 0.3f, Ease::QuadIn, lift);
    // The ripple starts as the glove lands and ends at alpha 0, so it is unseen during the next
    // press.
    tap.Run(0.6f, Ease::QuadOut, spread).With().Value(0.f, 1.f, 0.6f, Ease::SineInOut, lift);
    return hand;
}

Node& PointHand(Node& hand, Vec2 place) {
    constexpr float kLowestUpright = -3.6f;
    return hand.SetWorldPosition(place).SetRotation(place.y < kLowestUpright ? 100 : 0);
}

Node& AddPointer(Node& parent) {
    Node& pointer = parent.AddChild("Pointer");
    Bob(AddPicture(pointer, "ui/pointer").GetNode(), 14, 0.8f);
    return pointer;
}

Labelled ShowTooltip(const Node& target, const Words& words, float width, TipPlace place) {
    // Must come before the new bubble takes the name, or the search could find that one instead.
    Dismiss(kTooltipName);
    const Rect area = target.WorldRect();
    const bool goesAbove = place == TipPlace::Auto && area.Centre().y < CanvasToWorld(kCanvasSize).y / 6;
    const Vec2 tip = WorldToCanvas(area.At(goesAbove ? anchor::kTop : anchor::kBottom));
    // Half the free width less the margin: 1080 visible and a width of 480 give 284. The clamp
    // below needs this to be no less than 0.
    const float farthest = (App().GetScreen().VisibleSize().x - width) / 2 - kScreenMargin;
    const Vec2 spot{std::clamp(tip.x, -farthest, farthest), tip.y + (goesAbove ? kTailLength - 11 : -kTailLength)};

    const Labelled bubble = AddBubble(EffectsCanvas(), words, width, goesAbove ? Tail::Down : Tail::Up);
    bubble.text.SetFontSize(34);
    // The pivot is on the edge that faces the target, so a taller text grows away from it.
    Node& node =
        bubble.node.SetName(kTooltipName).SetPivot(goesAbove ? anchor::kBottom : anchor::kTop).SetPosition(spot);
    Node& tail = *node.FindChild("Tail");
    // Slides the tail back by what the clamp took: with the tip at 400 and the bubble held at 284,
    // it moves 116 and still points at the target.
    tail.SetPosition(tail.Position() + Vec2{tip.x - spot.x, 0});
    PopIn(node);
    FadeAwayAfter(node, kTooltipSeconds);
    App().GetInput().pointerPressed.Connect(node, [&node](const Pointer&, TapArea*) { node.Destroy(); });
    return bubble;
}

void ShowToast(const Words& words, float seconds, Vec2 place) {
    Dismiss(kToastName);
    Node& toast = AddCardColumn(EffectsCanvas(), {1000, 0}, "ui/plate_dark").SetName(kToastName);
    AddLabel(toast, words, Outlined(42));
    PopIn(toast.SetPosition(place));
    FadeAwayAfter(toast, seconds);
}

}  // namespace game::ui
