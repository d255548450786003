#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/render/PaintCheck.h"
#include "engine/render/PixelRects.h"
#include "platform/media/Renderer.h"
#include "platform/media/Window.h"

// Runs in a real window, on the real graphics driver: a frame that the painter keeps in a target must show as the same
// frame drawn on the window.
namespace platform {
namespace {

// The window's least size.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr PixelRect kWindow{0, 0, kWidth, kHeight};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
/// How far a channel may differ between the two: the driver blends a texture's texels a few levels otherwise in a
/// target, at some few pixels of a soft edge.
constexpr int kRoundingLevels = 3;

/// A quad over `left` to `right` and `top` to `bottom`, of a texture or of plain white, clipped to `clip`.
void DrawQuad(Renderer& renderer, DeviceTexture* texture, const PixelRect& clip, float left, float top, float right,
              float bottom) {
    const std::array<Vertex, 4> corners{{{left, top, kWhite, 0, 0},
                                         {right, top, kWhite, 1, 0},
                                         {right, bottom, kWhite, 1, 1},
                                         {left, bottom, kWhite, 0, 1}}};
    renderer.Draw(texture, corners, kQuad, clip, Blend::Normal);
}

/// The most that any colour channel differs by, in levels of 255.
int Difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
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

class Target : public testing::Test {
protected:
    // One window serves every test: the X server resets when its last client leaves, and a window opened during that
    // reset finds no display.
    static void SetUpTestSuite() {
        shared = std::make_unique<Window>(Window::Options{.title = "Target", .width = kWidth, .height = kHeight});
        shared->Poll();
    }
    static void TearDownTestSuite() { shared.reset(); }

    /// Draws a frame on the window and into a target, which it then shows, and gives the pixels of `area` that differ
    /// between the two by more than rounding.
    int DifferingPixels(const std::function<void()>& draw, const PixelRect& area) {
        renderer.Clear();
        draw();
        const Bitmap onWindow = renderer.Read(area);
        renderer.DrawInto(target.get());
        renderer.Clear();
        draw();
        renderer.DrawInto(nullptr);
        renderer.Clear();
        constexpr float kRight = kWidth;
        constexpr float kBottom = kHeight;
        DrawQuad(renderer, target.get(), kWindow, 0, 0, kRight, kBottom);
        const Bitmap throughTarget = renderer.Read(area);
        EXPECT_EQ(onWindow.pixels.size(), throughTarget.pixels.size());
        int differing = 0;
        for (size_t i = 0; i < std::min(onWindow.pixels.size(), throughTarget.pixels.size()); ++i) {
            const Rgba a = onWindow.pixels[i];
            const Rgba b = throughTarget.pixels[i];
            const bool differs = Difference(a, b) > kRoundingLevels;
            if (differs && differing < 8) {
                ADD_FAILURE() << "at " << i % area.width << ", " << i / area.width << ": " << int(a.r) << ","
                              << int(a.g) << "," << int(a.b) << " against " << int(b.r) << "," << int(b.g) << ","
                              << int(b.b);
            }
            differing += differs ? 1 : 0;
        }
        return differing;
    }

    static Window& Shared() {
        if (!shared) throw std::runtime_error("The window did not open.");
        return *shared;
    }

    static inline std::unique_ptr<Window> shared;
    Renderer& renderer = Shared().GetRenderer();
    std::unique_ptr<DeviceTexture> target = renderer.CreateTarget(kWidth, kHeight);
};

TEST_F(Target, AShapeCoversTheSamePixelsInATargetAsOnTheWindow) {
    ASSERT_TRUE(target);
    const auto stripes = renderer.CreateTexture(Stripes(), Sampling::Smooth);
    const auto sharp = renderer.CreateTexture(Stripes(), Sampling::Exact);
    // Edges on pixels' centres and beside them, and textures a texel a pixel with centres on their texels' edges.
    constexpr PixelRect kCorner{0, 0, 64, 64};
    EXPECT_EQ(DifferingPixels(
                  [&] {
                      DrawQuad(renderer, nullptr, kCorner, 2.5f, 2.5f, 12.5f, 12.5f);
                      DrawQuad(renderer, nullptr, kCorner, 14.25f, 2.75f, 20.75f, 12.25f);
                      DrawQuad(renderer, stripes.get(), kCorner, 24, 2.5f, 32, 10.5f);
                      DrawQuad(renderer, sharp.get(), kCorner, 2.5f, 20, 10.5f, 28);
                      DrawQuad(renderer, stripes.get(), kCorner, 14.5f, 20.5f, 30.5f, 36.5f);
                  },
                  kCorner),
              0);
}

// Triangles with corners anywhere between pixels, as shapes that move, scale and turn have: each must cover the same
// pixels in a target as on the window, also where an edge passes a hair from a pixel's centre. Such a pixel is rare,
// so many rounds each draw many small triangles.
TEST_F(Target, ShapesWithCornersAnywhereCoverTheSamePixelsInATargetAsOnTheWindow) {
    ASSERT_TRUE(target);
    constexpr int kRounds = 100;
    constexpr int kTriangles = 1000;
    constexpr float kSpread = 6;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(kSpread, kWidth - kSpread);
    std::uniform_real_distribution<float> down(kSpread, kHeight - kSpread);
    std::uniform_real_distribution<float> offset(-kSpread, kSpread);
    std::vector<Vertex> corners;
    std::vector<int> indices;
    int differing = 0;
    for (int round = 0; round < kRounds; ++round) {
        corners.clear();
        indices.clear();
        for (int i = 0; i < kTriangles; ++i) {
            const float x = across(random);
            const float y = down(random);
            const Rgba color{static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91 + 64), 255, 255};
            for (int corner = 0; corner < 3; ++corner) {
                indices.push_back(static_cast<int>(corners.size()));
                corners.push_back({x + offset(random), y + offset(random), color, 0, 0});
            }
        }
        differing +=
            DifferingPixels([&] { renderer.Draw(nullptr, corners, indices, kWindow, Blend::Opaque); }, kWindow);
    }
    EXPECT_EQ(differing, 0) << "pixels in " << kRounds << " rounds";
}

// Sprites of a large atlas, turned a little and with soft edges, over one another and a plain ground, as the
// customers are drawn: the texels that each pixel blends must come out the same but for rounding, as they would not
// where a target read its textures half a texel or a pixel away.
TEST_F(Target, SoftEdgesOfALargeAtlasBlendAlikeInATargetAndOnTheWindow) {
    ASSERT_TRUE(target);
    constexpr int kAtlas = 2048;
    constexpr int kSprite = 64;
    constexpr int kAt = 1600;
    Bitmap atlas(kAtlas, kAtlas);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            // A disc with a rim a texel wide, of checks and ramps, so that every channel changes across it.
            const float rim = std::clamp(kSprite / 2.f - 2 - std::hypot(x - 31.5f, y - 31.5f), 0.f, 1.f);
            atlas.At(kAt + x, kAt + y) = {static_cast<std::uint8_t>((x / 4 + y / 4) % 2 * 255),
                                          static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(255 - y * 4),
                                          static_cast<std::uint8_t>(rim * 255)};
        }
    }
    const auto texture = renderer.CreateTexture(atlas, Sampling::Smooth);
    constexpr float kLow = static_cast<float>(kAt) / kAtlas;
    constexpr float kHigh = static_cast<float>(kAt + kSprite) / kAtlas;
    constexpr Rgba kGround{180, 190, 170, 255};
    const std::array<Vertex, 4> ground{{{0, 0, kGround, 0, 0},
                                        {kWidth, 0, kGround, 0, 0},
                                        {kWidth, kHeight, kGround, 0, 0},
                                        {0, kHeight, kGround, 0, 0}}};
    constexpr int kRounds = 200;
    constexpr int kSprites = 300;
    constexpr float kMargin = 40;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(kMargin, kWidth - kMargin);
    std::uniform_real_distribution<float> down(kMargin, kHeight - kMargin);
    std::uniform_real_distribution<float> turn(-0.3f, 0.3f);
    std::uniform_real_distribution<float> size(20, 70);
    std::vector<Vertex> corners;
    std::vector<int> indices;
    int differing = 0;
    for (int round = 0; round < kRounds; ++round) {
        corners.clear();
        indices.clear();
        for (int i = 0; i < kSprites; ++i) {
            const float x = across(random);
            const float y = down(random);
            const float angle = turn(random);
            const float half = size(random) / 2;
            const float cos = std::cos(angle) * half;
            const float sin = std::sin(angle) * half;
            for (const int corner : kQuad) indices.push_back(static_cast<int>(corners.size()) + corner);
            corners.push_back({x - cos + sin, y - sin - cos, kWhite, kLow, kLow});
            corners.push_back({x + cos + sin, y + sin - cos, kWhite, kHigh, kLow});
            corners.push_back({x + cos - sin, y + sin + cos, kWhite, kHigh, kHigh});
            corners.push_back({x - cos - sin, y - sin + cos, kWhite, kLow, kHigh});
        }
        differing += DifferingPixels(
            [&] {
                renderer.Draw(nullptr, ground, kQuad, kWindow, Blend::Opaque);
                renderer.Draw(texture.get(), corners, indices, kWindow, Blend::Normal);
            },
            kWindow);
    }
    EXPECT_EQ(differing, 0) << "pixels in " << kRounds << " rounds";
}

// A calm frame draws a textured rectangle again in pieces cut at pixels' edges, each with the texture coordinates found
// along its sides (`CutUpright`). The driver interpolates each piece's own, which rounding may move by a hair within a
// texel, and so the weights by which it blends the texels: over many rounds of rectangles of texels that differ all
// they can, at every scale and a sixteenth of a pixel anywhere, the pieces must blend as the whole but for the paint
// check's tolerance, which this measures.
TEST_F(Target, ARectangleCutAtPixelsEdgesBlendsAsItDoesWholeButForRounding) {
    ASSERT_TRUE(target);
    const std::unique_ptr<DeviceTexture> cut = renderer.CreateTarget(kWidth, kHeight);
    ASSERT_TRUE(cut);
    constexpr int kAtlas = 256;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> level(0, 255);
    Bitmap atlas(kAtlas, kAtlas);
    for (Rgba& texel : atlas.pixels) {
        texel = {static_cast<std::uint8_t>(level(random)), static_cast<std::uint8_t>(level(random)),
                 static_cast<std::uint8_t>(level(random)), static_cast<std::uint8_t>(level(random))};
    }
    const auto texture = renderer.CreateTexture(atlas, Sampling::Smooth);
    constexpr Rgba kGround{180, 190, 170, 255};
    const auto ground = engine::Quad(engine::ToRect(kWindow), kGround);
    constexpr int kRounds = 200;
    constexpr int kRectangles = 150;
    constexpr int kCuts = 6;
    std::uniform_real_distribution<float> across(-40, kWidth);
    std::uniform_real_distribution<float> down(-40, kHeight);
    std::uniform_real_distribution<float> size(4, 160);
    std::uniform_real_distribution<float> texels(0, 1);
    std::uniform_int_distribution<int> column(1, kWidth - 1);
    std::uniform_int_distribution<int> row(1, kHeight - 1);
    std::vector<Vertex> whole;
    std::vector<Vertex> pieces;
    std::vector<int> indices;
    const auto draw = [&](DeviceTexture* into, const std::vector<Vertex>& quads) {
        indices.clear();
        for (int first = 0; first < static_cast<int>(quads.size()); first += 4) {
            for (const int corner : kQuad) indices.push_back(first + corner);
        }
        renderer.DrawInto(into);
        renderer.Clear();
        renderer.Draw(nullptr, ground, kQuad, kWindow, Blend::Opaque);
        renderer.Draw(texture.get(), quads, indices, kWindow, Blend::Normal);
        Bitmap pixels = renderer.Read(kWindow);
        renderer.DrawInto(nullptr);
        return pixels;
    };
    std::array<int, 256> differing{};
    int worst = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> columns{0, kWidth};
        std::vector<int> rows{0, kHeight};
        for (int i = 0; i < kCuts; ++i) {
            columns.push_back(column(random));
            rows.push_back(row(random));
        }
        std::ranges::sort(columns);
        std::ranges::sort(rows);
        whole.clear();
        pieces.clear();
        for (int i = 0; i < kRectangles; ++i) {
            const float left = OnGrid(across(random));
            const float top = OnGrid(down(random));
            const float u = texels(random);
            const float v = texels(random);
            const engine::Rect area{{left, top}, {OnGrid(left + size(random)), OnGrid(top + size(random))}};
            const engine::Rect uv{{u, v}, {u + (1 - u) * texels(random), v + (1 - v) * texels(random)}};
            const auto quad = engine::Quad(area, kWhite, uv);
            whole.insert(whole.end(), quad.begin(), quad.end());
            for (size_t x = 0; x + 1 < columns.size(); ++x) {
                for (size_t y = 0; y + 1 < rows.size(); ++y) {
                    const engine::Rect part{{columns[x], rows[y]}, {columns[x + 1], rows[y + 1]}};
                    if (area.Intersect(part).IsEmpty()) continue;
                    if (const auto piece = engine::CutUpright(quad, part))
                        pieces.insert(pieces.end(), piece->begin(), piece->end());
                }
            }
        }
        const Bitmap drawnWhole = draw(target.get(), whole);
        const Bitmap drawnInPieces = draw(cut.get(), pieces);
        ASSERT_EQ(drawnWhole.pixels.size(), drawnInPieces.pixels.size());
        for (size_t i = 0; i < drawnWhole.pixels.size(); ++i) {
            const int levels = Difference(drawnWhole.pixels[i], drawnInPieces.pixels[i]);
            ++differing.at(levels);
            worst = std::max(worst, levels);
        }
    }
    std::cout << "Cut against whole, in " << kRounds << " rounds: " << differing[1] << " pixels 1 level apart, "
              << differing[2] << " 2 levels, at worst " << worst << "\n";
    EXPECT_LE(worst, engine::PaintCheck::kToleratedLevelsInCuts);
}

}  // namespace
}  // namespace platform
