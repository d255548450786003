#include "game/menu/FlyingProp.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/Widgets.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class TutorialOverlayTest : public support::EngineFixture {};

/// The layer that a node is drawn on: that of the nearest node that names one, or the world's.
int LayerOf(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Layer()) return *step->Layer();
    }
    return 0;
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

TEST_F(TutorialOverlayTest, NothingThatFliesToTheCountersIsDrawnOverALesson) {
    Node& hud = root->AddCanvas("Hud", ui::layer::kHud);
    const Node& counter = ui::AddBox(hud, {120, 60}, "Counter").SetPosition(Vec2{700, 480});
    FlyingProp{.sprite = "icons/gold"}.LaunchSpread(4, {-3, -2, 0}, counter);
    ui::FlyIn({.sprite = "icons/ruby", .from = {-3, -2}, .to = counter.WorldPosition().XY()});
    Run(0.2f);
    // The lesson stops the clock while they are on their way.
    Time::SetScale(0);
    const Node& lesson = TutorialOverlay::Show(*root, "Lesson", {.textKey = "common.tap_to_continue"}).GetNode();
    Step();

    int flying = 0;
    for (const Ref<Graphic>& graphic : FindAll<Graphic>()) {
        const Node& node = graphic->GetNode();
        if (IsWithin(node, lesson) || IsWithin(node, hud)) continue;
        ++flying;
        EXPECT_LT(LayerOf(node), LayerOf(lesson)) << node.Name() << " in " << node.Parent()->Name();
    }
    EXPECT_GT(flying, 4);

    Time::SetScale(1);
    Run(3);
    EXPECT_THAT(ui::FlightsCanvas().Children(), testing::IsEmpty()) << "each lands once the clock runs";
}

TEST_F(TutorialOverlayTest, ItsLightTakesAWholeObjectOrLeavesItDark) {
    Node& canvas = root->AddCanvas("Scene", ui::layer::kHud);
    const auto add = [&canvas](const char* name, Vec2 size, Vec2 place) -> const Node& {
        return ui::AddIcon(canvas, "icons/gold", 0).GetNode().SetName(name).SetSize(size).SetPosition(place);
    };
    // The focus is 200 pixels square at the middle. One bubble lies mostly in its light, a sign mostly outside it; the
    // focus lies on a board too large to light whole, and a backdrop is scenery.
    const Node& bubble = add("Bubble", {120, 120}, {100, 0});
    const Node& sign = add("Sign", {160, 100}, {0, -150});
    add("Board", {560, 200}, {250, 0});
    add("Backdrop", {1200, 700}, {});
    const Node& lesson = TutorialOverlay::Show(*root, "Lesson",
                                               {.textKey = "common.tap_to_continue",
                                                .focus = Rect::Around({}, CanvasToWorld({200, 200}))})
                             .GetNode();
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();
    const auto local = [&mask](const Node& node) {
        const Rect area = node.WorldRect();
        return Rect{mask.ToLocal(area.min), mask.ToLocal(area.max)};
    };
    const Rect hole = mask.Hole();
    EXPECT_EQ(hole.Union(local(bubble)), hole) << "the bubble is lit whole";
    const Rect signInLight = local(sign).Intersect(hole);
    ASSERT_FALSE(signInLight.IsEmpty());
    ASSERT_EQ(mask.ShadedParts().size(), 1U) << "nothing but the sign is shaded, not what the focus lies on";
    const Rect shaded = mask.ShadedParts().front();
    EXPECT_NEAR(shaded.min.x, signInLight.min.x, 0.01f);
    EXPECT_NEAR(shaded.max.x, signInLight.max.x, 0.01f);
    EXPECT_NEAR(shaded.min.y, signInLight.min.y, 0.01f);
    EXPECT_NEAR(shaded.max.y, signInLight.max.y, 0.01f);
}

TEST_F(TutorialOverlayTest, ItLightsTheWholeBoardThatItsFocusLiesOn) {
    // The board of a guest who orders a drink and a dish, with the focus on the drink at its top.
    Node& canvas = root->AddCanvas("Scene", ui::layer::kHud);
    const Node& board = ui::AddIcon(canvas, "level/play/board", 0).GetNode().SetSize({186, 252}).SetPosition(Vec2{});
    const Node& lesson =
        TutorialOverlay::Show(*root, "Lesson",
                              {.textKey = "common.tap_to_continue",
                               .focus = Rect::Around(CanvasToWorld({0, 53}), CanvasToWorld({120, 120}))})
            .GetNode();
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();
    const Rect area = board.WorldRect();
    const Rect drawn{mask.ToLocal(area.min), mask.ToLocal(area.max)};
    EXPECT_EQ(mask.Hole().Union(drawn), mask.Hole());
    EXPECT_THAT(mask.ShadedParts(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
