/*
 * Joins pointer and wheel input to a ScrollAxis, which works out the offset, while Apply moves the
 * content node by it. Range must be brought up to date before the axis is stepped or nudged, since
 * the axis limits itself by `range`; it refreshes a layout group on the content first. One pointer
 * at a time owns the drag.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 160;

}  // namespace

Node& ScrollView::Content() {
    // Made on first use, so that callers can fill it before OnCreated runs.
    if (!content) content = GetNode().SetClips(true).AddChild("Content").Dock(vertical ? anchor::kTop : anchor::kLeft);
    if (const Vec2 size = GetNode().Size(); std::exchange(viewSize, size) != size) {
        content->SetSize(vertical ? Vec2{size.x, content->Size().y} : Vec2{content->Size().x, size.y});
        axis.viewLength = std::max(Length(size), 1.f);
    }
    return *content;
}

void ScrollView::OnCreated() {
    Content();
    // A finger catches gliding content, also when it lands on a button.
    App().GetInput().pointerPressed.Connect(this, [this](const Pointer&, const TapArea* area) {
        if (scrollable && area && area->GetNode().IsWithin(GetNode())) axis.Catch();
    });
}

float ScrollView::Range() {
    if (auto* group = Content().Get<LayoutGroup>()) group->Refresh();
    return axis.range = std::max(Length(content->Size()) - Length(viewSize), 0.f);
}

void ScrollView::SetOffset(float offset) {
    axis.Stop();
    axis.offset = std::clamp(offset, 0.f, Range());
    Apply();
}

void ScrollView::GlideTo(float offset) {
    Range();
    axis.Stop();
    axis.Nudge(offset - axis.offset);
}

float ScrollView::OffsetOf(const Node& node) {
    const float range = Range();
    return std::clamp(DistanceTo(node) - axis.viewLength / 2, 0.f, range);
}

float ScrollView::OffsetShowing(const Node& node) {
    const float range = Range();
    const float middle = DistanceTo(node);
    const float half = Length(node.Size()) / 2;
    // With a view of 400 at offset 0, a node from 450 to 550 needs 550 - 400 = 150. The outer min
    // lets the node's start win when it is longer than the view.
    const float shown = std::min(std::max(axis.offset, middle + half - axis.viewLength), middle - half);
    return std::clamp(shown, 0.f, range);
}

float ScrollView::OffsetAligning(const Node& node, const Node& reference) {
    const float range = Range();
    return std::clamp(DistanceTo(node) - DistanceTo(reference), 0.f, range);
}

float ScrollView::DistanceTo(const Node& node) {
    Vec2 centre = node.LocalRect().Centre();
    // Climbs from the node to the content, taking the centre through each transform on the way.
    for (const Node* step = &node; step && step != content; step = step->Parent())
        centre = step->LocalTransform() * centre;
    return -Along(centre);
}

void ScrollView::SetScrollable(bool allow) {
    scrollable = allow;
    if (allow) return;
    // With no id held, later moves of that pointer are ignored.
    dragPointer.reset();
    axis.EndDrag();
    axis.Catch();
}

void ScrollView::LateUpdate() {
    Range();
    axis.Step(Time::RealDelta());
    Apply();
}

void ScrollView::Apply() {
    // At offset 0, content of 300 in a view of 400 lies 50 in from the start.
    const float slack = centresShortContent ? std::max(axis.viewLength - Length(content->Size()), 0.f) / 2 : 0;
    const float shown = axis.offset - slack;
    if (std::exchange(appliedOffset, shown) == shown) return;
    content->SetPosition(vertical ? Vec2{0, shown} : Vec2{-shown, 0});
    scrolled.Emit(NormalizedPosition());
}

bool ScrollView::OnBeginDrag(const Pointer& pointer) {
    // A move across the view is left to the button under it, or to a view around this one.
    const Vec2 move = ToLocal(pointer.position) - ToLocal(pointer.pressPosition);
    // A move of 30 along and 60 across is about 67 long; 30 is under half of that, so it is
    // refused.
    if (!scrollable || dragPointer || Range() == 0 || std::abs(Along(move)) < move.Length() / 2) return false;
    dragPointer = pointer.id;
    // Measured from the press, so the content also makes up the distance moved before the drag
    // began.
    dragOrigin = Along(ToLocal(pointer.pressPosition));
    axis.BeginDrag();
    return true;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (dragPointer == pointer.id) axis.Drag(Along(ToLocal(pointer.position)) - dragOrigin);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (dragPointer != pointer.id) return;
    dragPointer.reset();
    axis.EndDrag();
}

bool ScrollView::OnWheel(float notches) {
    if (!scrollable || dragPointer || Range() == 0) return false;
    axis.Nudge(-notches * kPixelsPerNotch);
    return true;
}

}  // namespace engine
