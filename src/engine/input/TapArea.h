#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// A finger or the mouse. Positions are in the world.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The move since the last event.
    Vec2 delta;
};

/// Where a node can be tapped: its rectangle, or a box or capsule in its own pixels. Only the topmost area under a
/// pointer hears of it, so one without listeners simply swallows taps. Listen to its signals, or derive from it.
class TapArea : public Component {
public:
    TapArea& SetBox(Vec2 size, Vec2 centre = {});
    /// A box whose two shorter sides are half circles.
    TapArea& SetCapsule(Vec2 size, Vec2 centre = {});

    /// In the node's pixels.
    Rect LocalBounds() const;
    virtual bool Contains(Vec2 localPoint) const;
    Rect WorldBounds() const;
    /// A point of the world in the node's pixels.
    Vec2 ToLocal(Vec2 worldPoint) const;

    Signal<> pressed;
    /// After every press, whether or not it became a click.
    Signal<> released;
    /// Pressed and released here, without a drag in between.
    Signal<> clicked;

protected:
    friend class Input;

    virtual void OnPress(const Pointer&) { pressed.Emit(); }
    virtual void OnRelease(const Pointer&) { released.Emit(); }
    virtual void OnClick(const Pointer&) { clicked.Emit(); }

    /// Asked of the pressed area, then of those on the nodes above it, once the pointer has moved some way. The
    /// first to accept gets the drag, and the press is released without a click.
    virtual bool OnBeginDrag(const Pointer&) { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Asked in the same order; true when the wheel was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    std::optional<Rect> box;
    bool isCapsule = false;
};

}  // namespace engine
