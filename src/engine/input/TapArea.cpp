/*
 * Answers hits in the node's own space, using the box if one was set and the node's rectangle
 * otherwise.
 */
#include "engine/input/TapArea.h"

#include "engine/scene/Node.h"

namespace engine {

TapArea& TapArea::SetBox(Vec2 size, Vec2 centre) {
    box = Rect::Around(centre, size);
    isCapsule = false;
    return *this;
}

TapArea& TapArea::SetCapsule(Vec2 size, Vec2 centre) {
    SetBox(size, centre);
    isCapsule = true;
    return *this;
}

Rect TapArea::LocalBounds() const {
    return box ? *box : GetNode().LocalRect();
}

bool TapArea::Contains(Vec2 localPoint) const {
    const Rect bounds = LocalBounds();
    if (bounds.IsEmpty() || !bounds.Contains(localPoint)) return false;
    if (!isCapsule) return true;
    const Vec2 half = bounds.Size() / 2;
    const float radius = std::min(half.x, half.y);
    const Vec2 offset = localPoint - bounds.Centre();
    // Measures how far the point lies beyond the capsule's inner segment. For a 4 by 2 box the
    // radius is 1: offset (1.5, 0.5) gives (0.5, 0.5), inside, while the corner (2, 1) gives (1,
    // 1), outside.
    const Vec2 pastSpine{std::max(std::abs(offset.x) - half.x + radius, 0.f),
                         std::max(std::abs(offset.y) - half.y + radius, 0.f)};
    return pastSpine.Length() <= radius;
}

Rect TapArea::WorldBounds() const {
    return GetNode().PixelTransform().Bounds(LocalBounds());
}

Vec2 TapArea::ToLocal(Vec2 worldPoint) const {
    return GetNode().PixelTransform().Inverse() * worldPoint;
}

}  // namespace engine
