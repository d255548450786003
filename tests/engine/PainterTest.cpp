#include "engine/render/HeldBackdrop.h"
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

TEST_F(Painting, ASpriteThatLetsNothingThroughIsDrawnUnblendedOnlyAtFullStrength) {
    using platform::Blend;
    struct Case {
        bool opaque;
        float alpha;
        Blend asked;
        Blend drawn;
    };
    /// Draws one square of its sprite, in the way asked.
    struct Square final : Graphic {
        Square(const Sprite& sprite, Blend blend) : sprite(sprite), blend(blend) {}
        void Draw(Painter& painter) override {
            painter.SetBlend(blend);
            const Rect area = Rect::Around({}, {100, 100});
            painter.DrawSprite(sprite, area, area);
        }
        const Sprite& sprite;
        Blend blend;
    };
    Texture texture(platform::Bitmap(4, 4));
    for (const Case& shown :
         {Case{true, 1, Blend::Normal, Blend::Opaque}, Case{true, 0.5f, Blend::Normal, Blend::Normal},
          Case{true, 1, Blend::Additive, Blend::Additive}, Case{false, 1, Blend::Normal, Blend::Normal}}) {
        const Sprite sprite{.texture = &texture, .bounds = Rect::Around({}, {4, 4}), .opaque = shown.opaque};
        Node& node = root->AddChild("Square").SetAlpha(shown.alpha);
        node.Add<Square>(sprite, shown.asked);
        playtest::RecordingRenderer renderer;
        Painter().Paint(renderer);
        EXPECT_EQ(renderer.blends, std::vector{shown.drawn});
        node.SetActive(false);
    }
}

// A side is a unit in the world.
Node& AddSquare(Node& parent, Vec2 at, Color color = {}) {
    return parent.AddChild("Square").SetSize({100, 100}).SetPosition(at).Add<Image>(color).GetNode();
}

TEST_F(Painting, TheFillCountsWhatEachLayerBlendsAndWritesOverTheDisplay) {
    using platform::Blend;
    Node& layer = root->AddChild("Layer").Add<StillLayer>().GetNode();
    AddSquare(layer, {0, 0});
    AddSquare(layer, {0.5f, 0});
    AddSquare(*root, {3, 0}).Get<Image>()->SetBlend(Blend::Opaque);
    AddSquare(*root, {-3, 0}).Get<Image>()->SetBlend(Blend::Additive);
    AddSquare(root->AddCanvas("Canvas", 10), {0, 200});
    Painter painter;
    playtest::RecordingRenderer renderer;
    const float square = std::abs(App().GetScreen().WorldToPixels().Determinant());
    // Written pixels may take in up to two more rows and columns: those that the shapes' outline cuts.
    const auto expectFills = [&](double groundBlended, double leastWritten, double mostWritten) {
        painter.Paint(renderer);
        ASSERT_EQ(painter.Fills().size(), 2u);
        const Painter::Fill& ground = painter.Fills()[0];
        const Painter::Fill& canvas = painter.Fills()[1];
        EXPECT_EQ(ground.layer, 0);
        EXPECT_NEAR(ground.blended, groundBlended, 1);
        EXPECT_GE(ground.written, leastWritten - 1);
        EXPECT_LE(ground.written, mostWritten + 1);
        EXPECT_EQ(canvas.layer, 10);
        EXPECT_NEAR(canvas.blended, square, 1);
        EXPECT_EQ(canvas.written, 0);
    };

    expectFills(3 * square, square, square);
    // Once they stand still, the two squares that overlap are one picture over their outline.
    const double side = std::sqrt(square);
    expectFills(square, square + 1.5 * square, square + (1.5 * side + 2) * (side + 2));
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

/// A square beneath a half-dark shade on a page of its own, and a square above the shade.
class HeldPainting : public Painting {
protected:
    HeldPainting() {
        page.SetAlpha(0.5f);
        Node& shade = page.AddChild("Shade").FillScreen();
        shade.Add<Image>(Color{0, 0, 0, 0.5f});
        backdrop = shade.Add<HeldBackdrop>();
        AddSquare(page, {0.5f, 0}, {1, 1, 1, 0.6f});
    }

    /// Draws a frame, and what it shows drawn without the held picture.
    std::pair<platform::Bitmap, platform::Bitmap> Paint() {
        painter.Paint(renderer);
        platform::Bitmap shown = renderer.Picture();
        batches = painter.BatchCount();
        backdrop->SetEnabled(false);
        Painter().Paint(renderer);
        backdrop->SetEnabled(true);
        return {std::move(shown), renderer.Picture()};
    }

    static int WorstDifference(const platform::Bitmap& a, const platform::Bitmap& b) {
        int worst = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            for (auto channel : {&platform::Rgba::r, &platform::Rgba::g, &platform::Rgba::b})
                worst = std::max(worst, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
        }
        return worst;
    }

    Node& beneath = AddSquare(*root, {0, 0}, {0.2f, 0.4f, 0.9f});
    Node& page = root->AddCanvas("Page", 20);
    Ref<HeldBackdrop> backdrop;
    Painter painter;
    playtest::SoftwareRenderer renderer{static_cast<int>(App().GetScreen().Pixels().x),
                                        static_cast<int>(App().GetScreen().Pixels().y)};
    size_t batches = 0;
};

TEST_F(HeldPainting, WhatLiesBeneathAFullyShownShadeIsOnePictureThatLooksTheSame) {
    const auto [fading, fadingDirect] = Paint();
    EXPECT_EQ(batches, 1u);  // The squares and the shade, all of plain colour.
    EXPECT_EQ(WorstDifference(fading, fadingDirect), 0);

    page.SetAlpha(1);
    const auto [held, direct] = Paint();
    EXPECT_EQ(batches, 2u);  // The picture, and the square above.
    EXPECT_LE(WorstDifference(held, direct), 1);
    const auto [again, directAgain] = Paint();
    EXPECT_EQ(batches, 2u);
    EXPECT_LE(WorstDifference(again, directAgain), 1);
}

TEST_F(HeldPainting, AHeldPictureOverTheWholeDisplayLeavesNothingToClear) {
    playtest::RecordingRenderer recording;
    painter.Paint(recording);
    painter.Paint(recording);
    EXPECT_EQ(recording.clears, 2);
    page.SetAlpha(1);
    painter.Paint(recording);
    EXPECT_EQ(recording.clears, 3);  // Only to take the picture.
    painter.Paint(recording);
    EXPECT_EQ(recording.clears, 3);
}

TEST_F(HeldPainting, MotionBeneathStopsButAChangeShowsWithinASecond) {
    page.SetAlpha(1);
    const platform::Bitmap before = Paint().first;

    beneath.SetPosition(Vec2{-0.5f, 0});
    const auto [moved, movedDirect] = Paint();
    EXPECT_EQ(WorstDifference(moved, before), 0);
    EXPECT_GT(WorstDifference(moved, movedDirect), 10);

    beneath.Get<Image>()->SetTint({0.9f, 0.1f, 0.1f});
    EXPECT_EQ(WorstDifference(Paint().first, before), 0);
    Run(1);
    const auto [changed, changedDirect] = Paint();
    EXPECT_LE(WorstDifference(changed, changedDirect), 1);
    EXPECT_EQ(batches, 2u);

    page.SetAlpha(0.99f);
    const auto [fading, fadingDirect] = Paint();
    EXPECT_EQ(WorstDifference(fading, fadingDirect), 0);
}

}  // namespace
}  // namespace engine
