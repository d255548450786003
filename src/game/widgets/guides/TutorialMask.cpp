#include "game/widgets/guides/TutorialMask.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/render/Painter.h"

namespace game::ui {
namespace {

/// How far the hole's soft edge reaches out from the hole: over it, the shade fades in, so that what the hole takes in
/// is lit whole and the edge of the light is no line.
constexpr float kSoftEdge = 52;
/// A shaded part nearer than this to a side of the hole reaches to that side.
constexpr float kTouching = 0.5f;

/// What is left of `area` once `taken` is cut out of it: up to four rectangles, which do not overlap.
std::vector<Rect> Subtract(const Rect& area, const Rect& taken) {
    const Rect cut = area.Intersect(taken);
    if (cut.IsEmpty()) return {area};
    std::vector<Rect> left;
    const auto keep = [&left](const Rect& piece) {
        if (!piece.IsEmpty()) left.push_back(piece);
    };
    keep({area.min, {area.max.x, cut.min.y}});
    keep({{area.min.x, cut.max.y}, area.max});
    keep({{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
    keep({{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}});
    return left;
}

/// Each of `pieces`, less what `taken` covers.
std::vector<Rect> SubtractAll(std::vector<Rect> pieces, std::span<const Rect> taken) {
    for (const Rect& cut : taken) {
        std::vector<Rect> next;
        for (const Rect& piece : pieces) std::ranges::move(Subtract(piece, cut), std::back_inserter(next));
        pieces = std::move(next);
    }
    return pieces;
}

/// The shaded parts, carried on over the soft edge where they meet a side of the hole, so that their shade runs on into
/// the shade around it, and cut into rectangles that do not overlap: shade laid twice shows darker.
std::vector<Rect> ShadedAreas(std::span<const Rect> parts, const Rect& hole, const Rect& edge) {
    std::vector<Rect> areas;
    for (Rect part : parts) {
        if (part.min.x - hole.min.x < kTouching) part.min.x = edge.min.x;
        if (part.min.y - hole.min.y < kTouching) part.min.y = edge.min.y;
        if (hole.max.x - part.max.x < kTouching) part.max.x = edge.max.x;
        if (hole.max.y - part.max.y < kTouching) part.max.y = edge.max.y;
        std::ranges::move(SubtractAll({part}, areas), std::back_inserter(areas));
    }
    return areas;
}

/// Draws a mask: plain shade but for the hole, whose soft-edged sprite fades the shade out around it, and the hole's
/// shaded parts. No pixel is shaded twice.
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
        // The circle's sprite holds its soft edge within the hole's square. Its outermost pixels are left out:
        // filtering thins them, which would show as a seam.
        const Vec2 grown = isCircle ? hole.Size() * 0.01f + Vec2{6, 6} : Vec2{2 * kSoftEdge, 2 * kSoftEdge};
        const Rect edge = Rect::Around(hole.Centre(), hole.Size() + grown);
        const Rect seen = edge.Intersect(all);
        if (hole.IsEmpty() || seen.IsEmpty() || !sprite) return fill(all);
        const std::vector<Rect> shaded = ShadedAreas(mask.ShadedParts(), hole, edge);
        for (const Rect& piece : SubtractAll({seen}, shaded)) painter.DrawSprite(*sprite, edge, piece, kShade);
        for (const Rect& area : shaded) fill(area.Intersect(seen));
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
    Node& node = parent.AddChild("Mask").FillDisplay();
    TutorialMask& mask = node.Add<TutorialMask>();
    node.Add<MaskShade>(mask);
    return mask;
}

}  // namespace game::ui
