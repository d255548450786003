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

}  // namespace
}  // namespace game
