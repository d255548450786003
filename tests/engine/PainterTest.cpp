#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "playtest/RecordingRenderer.h"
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

}  // namespace
}  // namespace engine
