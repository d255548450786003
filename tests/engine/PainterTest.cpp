#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/StillLayer.h"
#include "engine/scene/Node.h"
#include "playtest/RecordingRenderer.h"
#include "playtest/SoftwareRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Painting = support::EngineFixture;

TEST_F(Painting, AShapeJoinsAnEarlierBatchOnlyIfThatLeavesItOnTop) {
    using platform::Blend;
    const auto addSquare = [&](float x, Blend blend) -> Node& {
        return root->AddChild("Square")
            .SetSize({100, 100})
            .SetPosition(Vec2{x, 0})
            .Add<Image>(Color{})
            .SetBlend(blend)
            .GetNode();
    };
    addSquare(-3, Blend::Normal);
    addSquare(0, Blend::Additive);
    Node& last = addSquare(3, Blend::Normal);
    Painter painter;
    playtest::RecordingRenderer renderer;
    painter.Paint(renderer);
    EXPECT_EQ(renderer.blends, (std::vector{Blend::Normal, Blend::Additive}));

    last.SetPosition(Vec2{0.9f, 0});
    painter.Paint(renderer);
    EXPECT_EQ(renderer.blends, (std::vector{Blend::Normal, Blend::Additive, Blend::Normal}));
}

// A side is a unit in the world.
Node& AddSquare(Node& parent, Vec2 at, Color color = {}) {
    return parent.AddChild("Square").SetSize({100, 100}).SetPosition(at).Add<Image>(color).GetNode();
}

TEST_F(Painting, AStillLayerShowsOnePictureWhileItsShapesStandStill) {
    using platform::Blend;
    Node& layer = root->AddChild("Layer").Add<StillLayer>().GetNode();
    AddSquare(layer, {0, 0});
    Node& moving = AddSquare(layer, {0.2f, 0});
    AddSquare(*root, {0.4f, 0});
    Painter painter;
    playtest::RecordingRenderer renderer;
    const auto paint = [&](size_t corners, int pictures) {
        painter.Paint(renderer);
        EXPECT_EQ(renderer.corners.size(), corners);
        EXPECT_EQ(renderer.reads, pictures);
    };

    paint(12, 0);  // Drawn directly until the shapes have stood still for a frame.
    paint(8, 1);
    paint(8, 1);

    moving.SetPosition(Vec2{0.3f, 0});
    paint(12, 1);
    paint(8, 2);
    layer.SetAlpha(0.5f);
    paint(12, 2);
    paint(8, 3);
}

TEST_F(Painting, AStillLayerHasAPictureOnlyIfItIsDrawnFirstAndItsShapesOverlap) {
    Node& sparse = root->AddChild("Sparse").Add<StillLayer>().GetNode();
    AddSquare(sparse, {-3, 0});
    AddSquare(sparse, {3, 0});
    Node& late = root->AddChild("Late").Add<StillLayer>().GetNode();
    AddSquare(late, {0, 0});
    AddSquare(late, {0.2f, 0});
    Painter painter;
    playtest::RecordingRenderer renderer;
    for (int frame = 0; frame < 3; ++frame) painter.Paint(renderer);
    EXPECT_EQ(renderer.corners.size(), 16u);
    EXPECT_EQ(renderer.reads, 0);
}

TEST_F(Painting, AStillLayerLooksAsItsShapesDoWhenDrawnDirectly) {
    Node& layer = root->AddChild("Layer").Add<StillLayer>().GetNode();
    AddSquare(layer, {0, 0}, {0.2f, 0.4f, 0.9f});
    AddSquare(layer, {0.3f, 0.2f}, {1, 0.5f, 0, 0.5f});
    AddSquare(layer, {0.6f, 0.4f}, {0, 1, 0.2f, 0.7f});
    AddSquare(layer, {0.8f, 0}, {1, 1, 1, 0.3f}).Get<Image>()->SetBlend(platform::Blend::Additive);
    Painter painter;
    const Vec2 pixels = App().GetScreen().Pixels();
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    AddSquare(*root, {0.5f, 0.5f}, {1, 1, 1, 0.5f});
    painter.Paint(renderer);
    const platform::Bitmap direct = renderer.Picture();
    painter.Paint(renderer);
    ASSERT_EQ(painter.BatchCount(), 2u);  // The picture, and the square above it.

    const auto& shown = renderer.Picture().pixels;
    int worst = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (auto channel : {&platform::Rgba::r, &platform::Rgba::g, &platform::Rgba::b})
            worst = std::max(worst, std::abs(shown[i].*channel - direct.pixels[i].*channel));
    }
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace engine
