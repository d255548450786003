#pragma once

#include "engine/input/TapArea.h"
#include "game/widgets/Style.h"

namespace game::ui {

/// Shades the whole screen but for one hole, and lets taps through only there. Its `clicked` is a tap on the shade.
class TutorialMask : public TapArea {
public:
    enum class Shape { Circle, Rectangle };

    /// `centre` is in the world and `size` in canvas pixels.
    TutorialMask& SetHole(Vec2 centre, Vec2 size, Shape newShape = Shape::Circle);
    /// Keeps the hole around a node that has a size, wherever it moves.
    TutorialMask& Follow(const Node& node, Shape newShape = Shape::Rectangle, float newMargin = 24);
    /// When off, the hole is only looked through, and a tap there is a tap on the mask.
    TutorialMask& SetPassesTaps(bool pass);

    /// In the node's pixels; empty when there is none.
    Rect Hole() const;
    Shape HoleShape() const { return shape; }
    bool Contains(Vec2 localPoint) const override;

private:
    Vec2 holeCentre;
    Vec2 holeSize;
    Ref<const Node> target;
    float margin = 0;
    Shape shape = Shape::Circle;
    bool passesTaps = true;
};

/// `parent` is a canvas, as a rule on `layer::kTutorials`. Add the hand and the bubble after the mask.
TutorialMask& AddTutorialMask(Node& parent);

}  // namespace game::ui
