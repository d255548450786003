#include "game/widgets/guides/TutorialMask.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace game::ui {
namespace {

/// How far the hole's soft edge reaches out from the hole: over it, the shade fades in, so that what the hole takes in
/// is lit whole and the edge of the light is no line.
constexpr float kSoftEdge = 52;
/// How much of the circle's sprite is left out along its sides: less than its margin around the light.
constexpr float kCircleSeam = 2;

/// Draws a mask: plain shade but for the hole, whose soft-edged sprite fades the shade out around it. The shade's level
/// changes only with the distance from the hole, so that nothing beneath it shows by a line of its own.
class MaskShade : public Graphic {
public:
    explicit MaskShade(const TutorialMask& mask) : mask(mask) {}

    void Draw(Painter& painter) override {
        const Rect all = GetNode().LocalRect();
        const Rect hole = mask.Hole();
        const bool isCircle = mask.HoleShape() == TutorialMask::Shape::Circle;
        const Sprite* sprite = isCircle ? circle : rectangle;
        const auto fill = [&painter](const Rect& area) {
            if (!area.IsEmpty()) painter.FillRect(area, kShade);
        };
        // The circle's sprite holds its soft edge within the hole's square. Its outermost pixels are left out, and
        // plain shade laid there: filtering thins them, which would show as a seam.
        const Vec2 grown = isCircle ? hole.Size() * 0.01f + Vec2{6, 6} : Vec2{2 * kSoftEdge, 2 * kSoftEdge};
        const Rect edge = Rect::Around(hole.Centre(), hole.Size() + grown);
        const Vec2 seam = isCircle ? Vec2{kCircleSeam, kCircleSeam} : Vec2{};
        const Rect seen = Rect{edge.min + seam, edge.max - seam}.Intersect(all);
        if (hole.IsEmpty() || seen.IsEmpty() || !sprite) return fill(all);
        painter.DrawSprite(*sprite, edge, seen, kShade);
        fill({all.min, {all.max.x, seen.min.y}});
        fill({{all.min.x, seen.max.y}, all.max});
        fill({{all.min.x, seen.min.y}, {seen.min.x, seen.max.y}});
        fill({{seen.max.x, seen.min.y}, {all.max.x, seen.max.y}});
    }

private:
    const TutorialMask& mask;
    const Sprite* circle = GetSprite("ui/hole_circle");
    const Sprite* rectangle = GetSprite("ui/hole_rect");
};

}  // namespace

TutorialMask& TutorialMask::SetHole(Vec2 centre, Vec2 size, Shape newShape) {
    target = nullptr;
    holeCentre = centre;
    holeSize = size;
    shape = newShape;
    return *this;
}

TutorialMask& TutorialMask::Follow(const Node& node, Shape newShape, float newMargin) {
    SetHole({}, {}, newShape);
    target = node;
    margin = newMargin;
    return *this;
}

TutorialMask& TutorialMask::SetPassesTaps(bool pass) {
    passesTaps = pass;
    return *this;
}

Rect TutorialMask::Hole() const {
    if (!target) return Rect::Around(ToLocal(holeCentre), holeSize);
    const Rect area = target->WorldRect();
    const Vec2 size = WorldToCanvas(area.Size()) + Insets::All(margin).Total();
    const float diameter = std::max(size.x, size.y);
    return Rect::Around(ToLocal(area.Centre()), shape == Shape::Circle ? Vec2{diameter, diameter} : size);
}

bool TutorialMask::Contains(Vec2 localPoint) const {
    const Rect hole = Hole();
    if (!passesTaps || hole.IsEmpty() || !hole.Contains(localPoint)) return true;
    const Vec2 offset = localPoint - hole.Centre();
    return shape == Shape::Circle && Vec2{offset.x / hole.Size().x, offset.y / hole.Size().y}.Length() > 0.5f;
}

TutorialMask& AddTutorialMask(Node& parent) {
    Node& node = parent.AddChild("Mask").FillDisplay();
    TutorialMask& mask = node.Add<TutorialMask>();
    node.Add<MaskShade>(mask);
    return mask;
}

}  // namespace game::ui
