#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "game/level/customers/SeatController.h"
#include "game/widgets/Widgets.h"
#include "playtest/Session.h"
#include "playtest/SightCover.h"

namespace playtest {
namespace {

using namespace game;
using ui::kCoral;
using ui::kShade;
using ui::kTeal;

/// A label on a plain ground, and a block that may be drawn before or after it, over its right half.
class SightCoverTest : public testing::Test {
protected:
    Session session{{}};
    Node& canvas = session.StartEmpty().AddCanvas("Canvas");

    Text& AddWords() { return ui::AddLabel(canvas, "Spice Jetty", ui::Outlined(48), {400, 80}); }

    Node& AddBlock(Color color) {
        Node& block = canvas.AddChild("Block").SetSize({200, 100}).SetPosition(Vec2{100, 0});
        block.Add<Image>(color);
        return block;
    }

    /// A guest's order: its board, holding the bubble that the dishes stand on, over the right half of the block.
    Node& AddOrder() {
        Node& board = canvas.AddChild("Guest").AddChild(SeatController::kBoardName).SetPosition(Vec2{150, 0});
        board.AddChild(SeatController::kPaperName).SetSize({160, 160}).Add<Image>(kTeal);
        board.AddChild("Dish").SetSize({80, 80}).Add<Image>(kCoral);
        return board;
    }

    std::vector<CoveredText> Covered() {
        session.Wait(0.1f);
        engine::Painter painter;
        session.Draw(painter);
        return FindCoveredTexts(painter, session.Renderer());
    }
};

TEST_F(SightCoverTest, FindsTheWordsThatABlockDrawnAfterThemHides) {
    AddWords();
    AddBlock(kCoral);
    const std::vector<CoveredText> covered = Covered();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].words, "Spice Jetty");
    EXPECT_THAT(covered[0].coveredBy, testing::EndsWith("Block"));
    EXPECT_GT(covered[0].share, 0.3f);
    EXPECT_LT(covered[0].share, 0.7f);
}

TEST_F(SightCoverTest, PassesOverWhatLiesBeneathOrLetsTheWordsThrough) {
    AddBlock(kCoral);
    AddWords();
    AddBlock(kCoral.WithAlpha(0.3f));
    EXPECT_THAT(Covered(), testing::IsEmpty());
}

TEST_F(SightCoverTest, LeavesOutWhatLiesBeneathAShadeOverAll) {
    AddWords();
    AddBlock(kCoral);
    canvas.AddChild("Shade").FillScreen().Add<Image>(kShade);
    Text& above = AddWords();
    above.SetText("Tide Sushi");
    AddBlock(kTeal);
    const std::vector<CoveredText> covered = Covered();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].words, "Tide Sushi");
}

TEST_F(SightCoverTest, CountsAnOrdersBubbleAsWordsAndAPassingEffectAsNothing) {
    AddOrder();
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "its dishes are a part of it";
    Node& block = AddBlock(kCoral);
    std::vector<CoveredText> covered = Covered();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_THAT(covered[0].words, testing::EndsWith("Guest"));
    EXPECT_THAT(covered[0].coveredBy, testing::EndsWith("Block"));

    // The same block hides nothing when it passes in a moment, as a cheer over a serving does.
    ui::MarkPassing(block);
    EXPECT_THAT(Covered(), testing::IsEmpty());
}

TEST_F(SightCoverTest, BeneathAnOfferLooksAtTheOrdersAndWhatIsPutBesideThePanel) {
    AddOrder();
    canvas.AddChild("Shade").FillScreen().Add<Image>(kShade);
    Node& panel = canvas.AddChild("Panel").SetSize({900, 700});
    panel.Add<Image>(kCoral);
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "the offer's panel stands in front of the orders by design";
    panel.SetSize({200, 200}).SetPosition(Vec2{-300, 0});
    AddBlock(kCoral);
    const std::vector<CoveredText> covered = Covered();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_THAT(covered[0].coveredBy, testing::EndsWith("Block"));
}

TEST_F(SightCoverTest, BeneathALessonLooksAtEveryOrderThatItsChefOrWordsHide) {
    // The block stands for the lesson's chef, drawn after its shade; the order is in the light, or in the shade.
    AddOrder();
    ui::TutorialMask& lesson = ui::AddTutorialMask(canvas);
    AddBlock(kCoral);
    for (const float lightX : {150.f, -500.f}) {
        SCOPED_TRACE(lightX);
        lesson.SetHole(CanvasToWorld(Vec2{lightX, 0}), {240, 240}, ui::TutorialMask::Shape::Rectangle);
        const std::vector<CoveredText> covered = Covered();
        ASSERT_EQ(covered.size(), 1u);
        EXPECT_THAT(covered[0].words, testing::EndsWith("Guest"));
        EXPECT_THAT(covered[0].coveredBy, testing::EndsWith("Block"));
    }
}

}  // namespace
}  // namespace playtest
