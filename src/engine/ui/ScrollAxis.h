#pragma once

namespace engine {

/// The motion of scrolled content along one axis. The offset is how far the content has been scrolled from its start,
/// and rests between 0 and `range`. It follows a drag, with growing resistance past either end; once let go it glides
/// on, slows down, and springs back from past the ends.
class ScrollAxis {
public:
    float offset = 0;
    float range = 0;
    float viewLength = 1;

    void BeginDrag();
    /// `distance` is how far the whole drag has come, in the direction of growing offsets.
    void Drag(float distance);
    void EndDrag() { dragging = false; }
    /// Glides `distance` further, but not past an end: a turn of the mouse wheel.
    void Nudge(float distance);
    /// Takes away the speed of a throw; `Stop` ends a nudge as well.
    void Catch() { velocity = 0; }
    void Stop();
    void Step(float seconds);

    bool IsMoving() const { return velocity != 0 || nudge != 0 || Overshoot(offset) != 0; }

private:
    float Overshoot(float at) const;
    void Spring(float seconds);

    bool dragging = false;
    float dragStart = 0;
    float lastOffset = 0;
    float velocity = 0;
    float nudge = 0;
};

}  // namespace engine
