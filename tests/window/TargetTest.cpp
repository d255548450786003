#include <gtest/gtest.h>

#include <array>

#include "platform/media/Renderer.h"
#include "platform/media/Window.h"

// Runs in a real window, on the real graphics driver: a frame that the painter keeps in a target must show as the same
// frame drawn on the window.
namespace platform {
namespace {

// The window's least size; the shapes lie in its top left corner.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kSize = 64;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

/// A quad over `left` to `right` and `top` to `bottom`, of a texture or of plain white.
void DrawQuad(Renderer& renderer, DeviceTexture* texture, float left, float top, float right, float bottom) {
    const std::array<Vertex, 4> corners{{{left, top, kWhite, 0, 0},
                                         {right, top, kWhite, 1, 0},
                                         {right, bottom, kWhite, 1, 1},
                                         {left, bottom, kWhite, 0, 1}}};
    renderer.Draw(texture, corners, kQuad, {0, 0, kSize, kSize}, Blend::Normal);
}

/// Stripes a texel wide, across and down, which show where each pixel's centre falls in the texture.
Bitmap Stripes() {
    Bitmap stripes(8, 8);
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x)
            stripes.At(x, y) = {static_cast<std::uint8_t>(x % 2 * 255), static_cast<std::uint8_t>(y % 2 * 255), 0, 255};
    }
    return stripes;
}

TEST(Target, AShapeCoversTheSamePixelsInATargetAsOnTheWindow) {
    Window window({.title = "Target", .width = kWidth, .height = kHeight});
    window.Poll();
    Renderer& renderer = window.GetRenderer();
    const auto stripes = renderer.CreateTexture(Stripes(), Sampling::Smooth);
    const auto sharp = renderer.CreateTexture(Stripes(), Sampling::Exact);
    const auto target = renderer.CreateTarget(kWidth, kHeight);
    ASSERT_TRUE(target);
    // Edges on pixels' centres and beside them, and textures a texel a pixel with centres on their texels' edges.
    const auto draw = [&] {
        renderer.Clear();
        DrawQuad(renderer, nullptr, 2.5f, 2.5f, 12.5f, 12.5f);
        DrawQuad(renderer, nullptr, 14.25f, 2.75f, 20.75f, 12.25f);
        DrawQuad(renderer, stripes.get(), 24, 2.5f, 32, 10.5f);
        DrawQuad(renderer, sharp.get(), 2.5f, 20, 10.5f, 28);
        DrawQuad(renderer, stripes.get(), 14.5f, 20.5f, 30.5f, 36.5f);
    };
    const PixelRect all{0, 0, kSize, kSize};
    draw();
    const Bitmap onWindow = renderer.Read(all);
    renderer.DrawInto(target.get());
    draw();
    renderer.DrawInto(nullptr);
    renderer.Clear();
    const std::array<Vertex, 4> shown{
        {{0, 0, kWhite, 0, 0}, {kWidth, 0, kWhite, 1, 0}, {kWidth, kHeight, kWhite, 1, 1}, {0, kHeight, kWhite, 0, 1}}};
    renderer.Draw(target.get(), shown, kQuad, {0, 0, kWidth, kHeight}, Blend::Opaque);
    const Bitmap throughTarget = renderer.Read(all);
    ASSERT_EQ(onWindow.pixels.size(), throughTarget.pixels.size());
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba a = onWindow.At(x, y);
            const Rgba b = throughTarget.At(x, y);
            const bool differs = std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
            differing += differs ? 1 : 0;
            EXPECT_FALSE(differs) << "at " << x << ", " << y << ": " << int(a.r) << "," << int(a.g) << "," << int(a.b)
                                  << " against " << int(b.r) << "," << int(b.g) << "," << int(b.b);
            if (differing > 8) return;
        }
    }
}

}  // namespace
}  // namespace platform
