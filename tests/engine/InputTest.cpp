/*
 * Drives taps and single fingers through the engine's fixture and checks which areas were clicked,
 * by the node names that each click appends to one string. The last test checks docked positions
 * instead.
 */
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class InputTest : public support::EngineFixture {
protected:
    TapArea& Area(Node& node) {
        auto& area = node.Add<TapArea>();
        area.clicked.Connect(node, [this, &node] { clicks += node.Name(); });
        return area;
    }

    std::string clicks;
};

TEST_F(InputTest, TheTopmostAreaTakesTheTap) {
    Area(root->AddChild("f").SetZ(-1)).SetCapsule({400, 200});
    Area(root->AddChild("b").SetZ(1)).SetBox({400, 200});
    Tap({0, 0});
    // At 100 pixels a unit this point lies in the box's corner but outside the capsule's round
    // end, so "b" gets it although "f" is in front.
    Tap({1.95f, 0.95f});
    EXPECT_EQ(clicks, "fb");

    Node& window = root->AddCanvas("Canvas").AddChild("Window").SetSize({100, 100}).SetClips(true);
    Area(window.AddChild("c").SetSize({1000, 1000}));
    Tap({0, 0});
    // The window clips "c" to half a unit each side, so this tap reaches "f".
    Tap({1, 0});
    window.SetTakesTaps(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "fbcff");
}

TEST_F(InputTest, FingersAreIndependentAndLeavingCancelsAClick) {
    Area(root->AddChild("l").SetPosition({-3, 0})).SetBox({100, 100});
    Area(root->AddChild("r").SetPosition({3, 0})).SetBox({100, 100});
    Press({-3, 0}, 1);
    Press({3, 0}, 2);
    Release({3, 0}, 2);
    // Finger 1 lets go outside "l", which ends at -2.5.
    Release({0, 0}, 1);
    EXPECT_EQ(clicks, "r");
}

TEST_F(InputTest, AnchoredNodesFollowTheScreenAndConvertToTheWorld) {
    Node& hud = root->AddCanvas("Canvas").AddChild("Hud").FillScreen();
    Node& corner = hud.AddChild("Corner").SetSize({100, 100}).Dock(anchor::kTopRight, {-10, -20});
    app->SetScreenPixels({1024, 768});
    // The right edge is at 9.6 and the top at 7.2, less offsets of 0.1 and 0.2.
    EXPECT_NEAR(corner.WorldRect().max.x, 9.5, 1e-4);
    EXPECT_NEAR(corner.WorldRect().max.y, 7.0, 1e-4);
    corner.SetWorldPosition(Vec2{1, 2});
    EXPECT_NEAR((corner.WorldPosition().XY() - Vec2{1, 2}).Length(), 0, 1e-4);
}

}  // namespace
}  // namespace engine
