#pragma once

#include "engine/input/TapArea.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollAxis.h"

namespace engine {

/// Makes its node, on a canvas, a window onto a longer `Content()`, moved by dragging or the mouse wheel. It glides
/// and springs back on real time. Give the content a length, or a row, column or grid to follow; its other side is
/// kept as wide as the view.
class ScrollView : public TapArea {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Direction direction = Direction::Vertical) : vertical(direction == Direction::Vertical) {}

    Node& Content();

    /// How far the content is scrolled from its top or left end, in canvas pixels, and how far it can be.
    float Offset() const { return axis.offset; }
    float Range();
    /// Jumps there, as far as the range allows, and stops any gliding.
    void SetOffset(float offset);
    /// Glides there, as far as the range allows. `IsMoving` tells when it has arrived.
    void GlideTo(float offset);
    /// The offset at which a node of the content lies in the middle of the view, or as near to it as can be.
    float OffsetOf(const Node& node);
    /// The offset nearest to the present one at which a node of the content is wholly in view, or its start is.
    float OffsetShowing(const Node& node);
    /// The offset at which a node of the content stands where `reference`, another, stands at offset 0, or as near to
    /// it as can be. For lists of equal cells, so that a cut cell shows at the far end only.
    float OffsetAligning(const Node& node, const Node& reference);

    /// 0 at the top or left end and 1 at the other; beyond these while it is pulled past an end.
    float NormalizedPosition() const { return axis.range > 0 ? axis.offset / axis.range : 0; }
    void SetNormalizedPosition(float share) { SetOffset(share * Range()); }

    bool IsMoving() const { return axis.IsMoving(); }
    /// Whether the player can scroll it.
    void SetScrollable(bool allow);
    /// Content shorter than the view lies in the middle of it rather than at its start, also as parts of it come and
    /// go.
    void SetCentresShortContent(bool centre) { centresShortContent = centre; }

    /// With the normalised position, whenever the content has moved.
    Signal<float> scrolled;

private:
    void OnCreated() override;
    void LateUpdate() override;
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

    /// The part of a move that scrolls the content on.
    float Along(Vec2 move) const { return vertical ? move.y : -move.x; }
    float Length(Vec2 size) const { return vertical ? size.y : size.x; }
    /// How far along the content the middle of a node of it lies.
    float DistanceTo(const Node& node);
    void Apply();

    bool vertical;
    bool scrollable = true;
    bool centresShortContent = false;
    Ref<Node> content;
    ScrollAxis axis;
    Vec2 viewSize;
    float appliedOffset = 0;
    std::optional<int> dragPointer;
    float dragOrigin = 0;
};

}  // namespace engine
