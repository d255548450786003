#include "game/widgets/guides/TutorialMask.h"

#include "engine/render/Painter.h"

namespace game::ui {
namespace {

/// Draws a mask: the hole's soft-edged sprite, and plain shade on its four sides.
class MaskShade : public Graphic {
public:
    explicit MaskShade(const TutorialMask& mask) : mask(mask) {}

    void Draw(Painter& painter) override {
        const Rect all = GetNode().LocalRect();
        const Rect hole = mask.Hole();
        const Rect seen = hole.Intersect(all);
        const Sprite* edge = mask.HoleShape() == TutorialMask::Shape::Circle ? circle : rectangle;
        if (seen.IsEmpty() || !edge) return painter.FillRect(all, kShade);
        // The sprite's outermost pixels are left out: filtering thins them, which would show as a seam.
        painter.DrawSprite(*edge, Rect::Around(hole.Centre(), hole.Size() * 1.01f + Vec2{6, 6}), seen, kShade);
        painter.FillRect({all.min, {all.max.x, seen.min.y}}, kShade);
        painter.FillRect({{all.min.x, seen.max.y}, all.max}, kShade);
        painter.FillRect({{all.min.x, seen.min.y}, {seen.min.x, seen.max.y}}, kShade);
        painter.FillRect({{seen.max.x, seen.min.y}, {all.max.x, seen.max.y}}, kShade);
        for (const Rect& part : mask.ShadedParts()) painter.FillRect(part.Intersect(seen), kShade);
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

TutorialMask& TutorialMask::SetShadedParts(std::vector<Rect> parts) {
    shadedParts = std::move(parts);
    return *this;
}

std::vector<Rect> TutorialMask::ShadedParts() const {
    const Rect hole = Hole();
    std::vector<Rect> parts;
    for (const Rect& part : shadedParts) {
        const Vec2 one = ToLocal(part.min);
        const Vec2 other = ToLocal(part.max);
        const Rect local = Rect{{std::min(one.x, other.x), std::min(one.y, other.y)},
                                {std::max(one.x, other.x), std::max(one.y, other.y)}}
                               .Intersect(hole);
        if (!local.IsEmpty()) parts.push_back(local);
    }
    return parts;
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
    Node& node = parent.AddChild("Mask").FillScreen();
    TutorialMask& mask = node.Add<TutorialMask>();
    node.Add<MaskShade>(mask);
    return mask;
}

}  // namespace game::ui
