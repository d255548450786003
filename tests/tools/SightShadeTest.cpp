#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "game/widgets/Widgets.h"
#include "playtest/Session.h"
#include "playtest/SightShade.h"

namespace playtest {
namespace {

using namespace game;

/// Shades one rectangle of the mask's node over again, as a shade that treats an object apart does.
class BoxedShade final : public Graphic {
public:
    explicit BoxedShade(Rect box) : box(box) {}
    void Draw(Painter& painter) override { painter.FillRect(box, ui::kShade); }

private:
    Rect box;
};

/// A lesson's shade over a ground of sharp-edged blocks in the colours of the look, which lie in its light, across its
/// soft edge and in the plain shade around it.
class SightShadeTest : public testing::Test {
protected:
    SightShadeTest() {
        canvas.AddChild("Ground").FillScreen().Add<Image>(ui::kCream);
        const Color colours[] = {ui::kCoral, ui::kTeal, ui::kGold, ui::kGreen, Color::Hex(0xc97b36)};
        for (int i = 0; i < 12; ++i) {
            const Vec2 place{-880.f + 160.f * static_cast<float>(i), 60.f * static_cast<float>(i % 5) - 120};
            canvas.AddChild("Block").SetSize({130, 170}).SetPosition(place).Add<Image>(colours[i % 5]);
        }
    }

    std::vector<ShadeStep> Steps() {
        session.Wait(0.1f);
        engine::Painter painter;
        session.Draw(painter);
        return FindShadeSteps(painter, session.Renderer());
    }

    Session session{{}};
    Node& root = session.StartEmpty();
    Node& canvas = root.AddCanvas("Canvas");
    ui::TutorialMask& mask = ui::AddTutorialMask(root.AddCanvas("Lesson", ui::layer::kTutorials));
};

TEST_F(SightShadeTest, FindsNoStepInAShadeThatChangesWithTheDistanceFromItsLight) {
    EXPECT_THAT(Steps(), testing::IsEmpty()) << "no light";
    const struct {
        Vec2 centre;
        Vec2 size;
        ui::TutorialMask::Shape shape = ui::TutorialMask::Shape::Rectangle;
    } lights[] = {{{-300, 0}, {420, 260}, ui::TutorialMask::Shape::Rectangle},
                  {{500, 100}, {300, 300}, ui::TutorialMask::Shape::Circle},
                  {{-900, 500}, {400, 300}, ui::TutorialMask::Shape::Rectangle}};
    for (const auto& [centre, size, shape] : lights) {
        SCOPED_TRACE(centre.x);
        mask.SetHole(CanvasToWorld(centre), size, shape);
        EXPECT_THAT(Steps(), testing::IsEmpty());
    }
}

TEST_F(SightShadeTest, FindsTheOutlineOfABoxThatTheShadeTreatsApart) {
    mask.SetHole(CanvasToWorld(Vec2{-300, 0}), {420, 260}, ui::TutorialMask::Shape::Rectangle);
    // A box that reaches from within the light into its soft edge, as a shaded part of an object did.
    mask.GetNode().Add<BoxedShade>(Rect{{-560, 40}, {-380, 190}});
    const std::vector<ShadeStep> steps = Steps();
    ASSERT_FALSE(steps.empty());
    // 1280 of 1920: the box's sides are 120 and 100 display pixels, of which the light takes in some 60 and 90.
    EXPECT_GE(std::ranges::max_element(steps, {}, &ShadeStep::length)->length, 60);
    // In the light it lays the whole shade over what the light shows.
    EXPECT_GT(std::ranges::max_element(steps, {}, &ShadeStep::jump)->jump, 0.9f);
}

}  // namespace
}  // namespace playtest
