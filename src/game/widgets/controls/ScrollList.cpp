/*
 * Builds a scrolling list whose content is a column or a row, with a thumb along its edge. The
 * thumb reads the view's size, range and position in each `LateUpdate` and places itself from
 * them, so nothing has to tell it about a change.
 */
#include "game/widgets/controls/ScrollList.h"

namespace game::ui {
namespace {

constexpr float kThickness = 10;
constexpr float kShortest = 60;

/// Shows how much of a list is in view, and which part. It hides while all of it is.
class ScrollThumb : public Component {
public:
    ScrollThumb(ScrollView& view, bool isVertical) : view(view), isVertical(isVertical) {}

private:
    void LateUpdate() override {
        const Vec2 window = view.GetNode().Size();
        const float track = isVertical ? window.y : window.x;
        const float range = view.Range();
        GetNode().SetAlpha(range > 0 ? 0.7f : 0);
        if (range <= 0) return;
        // With a track of 600 and a range of 600 the thumb is 300 long, and halfway through the
        // list it lies 150 along. Very long lists stop at the shortest length.
        const float length = std::max(track * track / (track + range), kShortest);
        // The clamp keeps the thumb on its track when the position goes outside 0 to 1.
        const float along = (track - length) * Clamp01(view.NormalizedPosition());
        if (isVertical) {
            GetNode().SetSize({kThickness, length}).Dock(anchor::kTopRight, {0, -along});
        } else {
            GetNode().SetSize({length, kThickness}).Dock(anchor::kBottomLeft, {along, 0});
        }
    }

    ScrollView& view;
    bool isVertical;
};

}  // namespace

ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size, ScrollView::Direction direction, float spacing) {
    const bool isVertical = direction == ScrollView::Direction::Vertical;
    Node& node = AddBox(parent, size, std::move(name));
    ScrollView& view = node.Add<ScrollView>(direction);
    // The padding of 14 keeps items clear of the thumb, which is 10 thick.
    const LayoutOptions options{.spacing = spacing, .padding = Insets::All(kThickness + 4)};
    if (isVertical) {
        view.Content().Add<Column>(options);
    } else {
        view.Content().Add<Row>(options);
    }
    AddPicture(node, "ui/scroll_thumb").GetNode().SetName("Thumb").Add<ScrollThumb>(view, isVertical);
    return view;
}

}  // namespace game::ui
