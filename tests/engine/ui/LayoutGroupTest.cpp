/*
 * Checks the sizes that rows, columns and grids take from their children and the places they give
 * them. Each test builds a small tree, lets a step or a direct refresh arrange it, then compares
 * the results. Sizes pass from the children up to the outermost group, while a width set on a
 * column limits the texts inside it.
 */
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public support::EngineFixture {
protected:
    static Node& Box(Node& parent, Vec2 size) { return parent.AddChild("Box").SetSize(size); }
    // In canvas units, so one set of numbers serves nodes under the canvas and under the root;
    // rounded for exact comparison.
    static Vec2 Centre(const Node& node) {
        const Vec2 centre = WorldToCanvas(node.WorldRect().Centre());
        return {std::round(centre.x), std::round(centre.y)};
    }

    Node& canvas = root->AddCanvas("Canvas");
};

TEST_F(LayoutGroupTest, ARowFitsItsActiveChildrenInBothSpaces) {
    for (Node* parent : {&canvas, root.Get()}) {
        Node& row = parent->AddChild("Row");
        row.Add<Row>(LayoutOptions{.spacing = 10, .padding = Insets::All(5), .align = anchor::kTop});
        // The row overrides this dock: the child still ends up first from the left.
        Node& first = Box(row, {100, 40}).Dock(anchor::kBottomRight);
        Node& second = Box(row, {50, 20});
        row.AddChild("Background").Stretch();
        Node& badge = Box(row, {30, 30});
        badge.Add<OutOfLayout>();
        Step();
        // Width is 5 + 100 + 10 + 50 + 5 and height 5 + 40 + 5; the stretched and the opted-out
        // child add nothing.
        EXPECT_EQ(row.Size(), Vec2(170, 50));
        EXPECT_EQ(Centre(first), Vec2(-30, 0));
        EXPECT_EQ(Centre(second), Vec2(55, 10));
        EXPECT_EQ(Centre(badge), Vec2());

        first.SetActive(false);
        Step();
        EXPECT_EQ(row.Size(), Vec2(60, 30));

        // A position set by hand stays, as the row arranges only after a change.
        second.SetPosition(Vec2{7, 7});
        Step();
        EXPECT_EQ(second.Position(), Vec2(7, 7)) << "arranged again without a change";
    }
}

TEST_F(LayoutGroupTest, AGridAlignsItsLastRow) {
    Node& grid = canvas.AddChild("Grid");
    auto& group = grid.Add<Grid>(3, LayoutOptions{.spacing = 10});
    for (int i = 0; i < 5; ++i) Box(grid, {90, 50});
    group.Refresh();
    EXPECT_EQ(grid.Size(), Vec2(290, 110));
    EXPECT_EQ(Centre(*grid.Children()[0]), Vec2(-100, 30));
    // The last row holds two cells, 190 wide, and is centred: -95 + 90 + 10 + 45 = 50.
    EXPECT_EQ(Centre(*grid.Children()[4]), Vec2(50, -30));
}

TEST_F(LayoutGroupTest, AChangedTextReachesTheOutermostGroupWithinTheFrame) {
    Node& column = canvas.AddChild("Column");
    column.Add<Column>();
    Node& row = column.AddChild("Row");
    row.Add<Row>();
    Text& text = row.AddChild("Label").Add<Text>("1");
    Step();
    text.SetText("1,000,000");
    // One step must carry the new width through both groups.
    Step();
    EXPECT_GT(column.Size().x, 150);
    EXPECT_EQ(column.Size(), text.PreferredSize());
}

TEST_F(LayoutGroupTest, TextsWrapInAColumnAndShrinkInAFullRow) {
    Node& column = canvas.AddChild("Column").SetSize({300, 0});
    column.Add<Column>();
    Text& story = column.AddChild("Story").Add<Text>("The boats are in and the harbour wants breakfast.");
    Node& row = column.AddChild("Row");
    row.Add<Row>();
    Box(row, {100, 50});
    Text& label = row.AddChild("Label").Add<Text>("Einstellungen");
    Step();
    EXPECT_GT(story.GetNode().Size().y, 100);
    EXPECT_LE(story.GetNode().Size().x, 300);
    EXPECT_NEAR(row.Size().x, 295, 5.1);
    EXPECT_FALSE(label.Overflows());

    label.SetText("OK");
    Step();
    EXPECT_FLOAT_EQ(label.PreferredSize().y, 48) << "it grows back";
}

}  // namespace
}  // namespace engine
