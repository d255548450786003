/*
 * Turns queued platform events into calls on tap areas. A pointer that goes down gets a touch,
 * which remembers the area it landed on; a long enough move can pass that touch to an area that
 * accepts the drag, and lifting the pointer ends the drag or clicks. Touches hold weak handles,
 * which read as empty once an area is destroyed. Handlers run in the middle of all this and can
 * change the queue and the touches, so several steps copy or detach their data before calling out.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

// 16 canvas pixels in world units, 0.16, since pointer positions are compared in world space.
constexpr float kDragThreshold = 16 / kPixelsPerUnit;

/// The first area, from `start` up through the nodes above it, that accepts.
template <class Accepts>
TapArea* Bubble(TapArea* start, Accepts accepts) {
    for (Node* node = start ? &start->GetNode() : nullptr; node; node = node->Parent()) {
        for (size_t i = 0; i < node->Components().size(); ++i) {
            auto* area = dynamic_cast<TapArea*>(node->Components()[i].get());
            if (area && area->IsActiveAndEnabled() && accepts(*area)) return area;
        }
    }
    return nullptr;
}

}  // namespace

void Input::Dispatch() {
    backReleased = anyPressed = false;
    for (size_t i = 0; i < queue.size(); ++i) {
        // The event is copied because a handler that pushes another can reallocate the queue; the
        // newcomer is still handled in this loop.
        Guarded(nullptr, [&] { Handle(platform::InputEvent(queue[i])); });
    }
    queue.clear();
}

void Input::CancelPointers() {
    // The list is emptied first, so handlers find no touch left to move or release again.
    for (const Touch& touch : std::exchange(touches, {})) Guarded(nullptr, [&] { Release(touch, false); });
}

TapArea* Input::HitTest(Vec2 worldPoint) {
    const auto& items = stage.Collect();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Placement& place = item->placement;
        // A collapsed transform's inverse sends every point to the origin, which would count as a
        // hit wherever the area contains its own origin.
        if (!place.takesTaps || !place.clip.Contains(worldPoint) || place.transform.Determinant() == 0) continue;
        if (item->component->Contains(place.transform.Inverse() * worldPoint)) return item->component;
    }
    return nullptr;
}

void Input::Handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    // On a 1280 by 720 display a world unit is 66.7 pixels, so pixel (1280, 0) becomes (9.6, 5.4).
    const Vec2 position = App().GetScreen().WorldToPixels().Inverse() * Vec2{event.x, event.y};
    Touch* touch = FindTouch(event.pointer);
    switch (event.kind) {
        case Kind::PointerDown:
            if (!touch && (multiTouch || touches.empty())) Press(event.pointer, position);
            break;
        case Kind::PointerMove:
            if (touch) Move(*touch, position);
            break;
        case Kind::PointerUp:
            if (touch) {
                Touch lifted = *touch;
                touches.erase(touches.begin() + (touch - touches.data()));
                lifted.pointer.position = position;
                Release(lifted, true);
            }
            break;
        case Kind::Wheel: Bubble(HitTest(position), [&](TapArea& area) { return area.OnWheel(event.wheel); }); break;
        case Kind::Back:
            // Calls a copy, as the action may replace the captor that holds it.
            if (backCaptor.first) return Action(backCaptor.second)();
            backReleased = true;
            break;
        case Kind::Backspace: backspacePressed.Emit(); break;
        case Kind::Enter: enterPressed.Emit(); break;
        case Kind::Text: textTyped.Emit(event.text); break;
    }
}

void Input::Press(int id, Vec2 position) {
    anyPressed = true;
    const Pointer pointer{.id = id, .position = position, .pressPosition = position};
    TapArea* area = HitTest(position);
    touches.push_back({pointer, area});
    pointerPressed.Emit(pointer, area);
    if (area) Guarded(area, [&] { area->OnPress(pointer); });
}

void Input::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!touch.dragged && (position - pointer.pressPosition).Length() > kDragThreshold) {
        // While no area accepts, later moves beyond the threshold ask again. Acceptance empties
        // `pressed`, so lifting the pointer can no longer click.
        touch.dragged = Bubble(touch.pressed, [&](TapArea& area) { return area.OnBeginDrag(pointer); });
        if (touch.dragged) std::exchange(touch.pressed, nullptr)->OnRelease(pointer);
    }
    if (touch.dragged) touch.dragged->OnDrag(pointer);
}

void Input::Release(const Touch& touch, bool mayClick) {
    if (touch.dragged) touch.dragged->OnEndDrag(touch.pointer);
    TapArea* area = touch.pressed;
    if (!area) return;
    // A button shrinks while it is held, so a pointer that stayed put counts even if it is now just outside.
    const bool stayed = (touch.pointer.position - touch.pointer.pressPosition).Length() <= kDragThreshold;
    // Both hit checks come before OnRelease, which may change the area's size or place.
    TapArea* top = HitTest(touch.pointer.position);
    const bool shrankAway =
        stayed && area->IsActiveAndEnabled() && !area->Contains(area->ToLocal(touch.pointer.position));
    Guarded(area, [&] {
        area->OnRelease(touch.pointer);
        if (mayClick && (top == area || shrankAway)) area->OnClick(touch.pointer);
    });
}

Input::Touch* Input::FindTouch(int id) {
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.pointer.id == id; });
    return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace engine
