#include <fmt/format.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Random.h"
#include "engine/render/HeldBackdrop.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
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

constexpr int kFramesToSettle = 30;

/// The largest difference in any colour channel.
int WorstDifference(const platform::Bitmap& a, const platform::Bitmap& b) {
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (auto channel : {&platform::Rgba::r, &platform::Rgba::g, &platform::Rgba::b})
            worst = std::max(worst, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    }
    return worst;
}

/// Moves `left` and `right` a little in each of 12 frames, each painted by one painter and drawn whole by a fresh one,
/// which must look alike within `levels`; gives the calm frames, those that wrote the whole display as showing the kept
/// frame does, after handing each to `onCalm` with its number.
int PaintCalmFrames(Node& left, Node& right, int levels, const std::function<void(const Painter&, int)>& onCalm = {}) {
    const Vec2 leftFrom = left.Position();
    const Vec2 rightFrom = right.Position();
    Painter painter;
    const Vec2 pixels = App().GetScreen().Pixels();
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    playtest::SoftwareRenderer direct(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    int calm = 0;
    for (int frame = 0; frame < 12; ++frame) {
        left.SetPosition(leftFrom + Vec2{0.013f, 0.011f} * static_cast<float>(frame));
        right.SetPosition(rightFrom - Vec2{0.017f, 0.007f} * static_cast<float>(frame));
        painter.Paint(renderer);
        Painter().Paint(direct);
        const int worst = WorstDifference(renderer.Picture(), direct.Picture());
        EXPECT_LE(worst, levels) << "frame " << frame;
        if (worst > levels) break;
        double written = 0;
        for (const Painter::Fill& fill : painter.Fills()) written += fill.written;
        if (written < pixels.x * pixels.y) continue;
        ++calm;
        if (onCalm) onCalm(painter, frame);
    }
    return calm;
}

TEST_F(Painting, TheFillCountsWhatEachLayerBlendsAndWritesOverTheDisplay) {
    using platform::Blend;
    AddSquare(*root, {0, 0});
    AddSquare(*root, {0.5f, 0});
    AddSquare(*root, {0.25f, 0}).Get<Image>()->SetBlend(Blend::Opaque);
    AddSquare(*root, {-0.25f, 0}).Get<Image>()->SetBlend(Blend::Additive);
    AddSquare(root->AddCanvas("Canvas", 10), {0, 50});
    Painter painter;
    playtest::RecordingRenderer renderer;
    const float square = std::abs(App().GetScreen().WorldToPixels().Determinant());
    // Corners lie on a sixteenth of a pixel, which makes a square's width and height each up to one more or less.
    const float onGrid = std::sqrt(square) / 8;
    painter.Paint(renderer);
    ASSERT_EQ(painter.Fills().size(), 2u);
    const Painter::Fill& ground = painter.Fills()[0];
    const Painter::Fill& canvas = painter.Fills()[1];
    EXPECT_EQ(ground.layer, 0);
    EXPECT_NEAR(ground.blended, 3 * square, 3 * onGrid);
    EXPECT_NEAR(ground.written, square, onGrid);
    EXPECT_EQ(canvas.layer, 10);
    EXPECT_NEAR(canvas.blended, square, onGrid);
    EXPECT_EQ(canvas.written, 0);

    // Once all stands still, it is one picture, counted in the back layer.
    for (int frame = 0; frame < kFramesToSettle; ++frame) painter.Paint(renderer);
    ASSERT_EQ(renderer.reads, 1);
    ASSERT_EQ(painter.Fills().size(), 1u);
    EXPECT_EQ(painter.Fills()[0].layer, 0);
    EXPECT_EQ(painter.Fills()[0].blended, 0);
    EXPECT_EQ(painter.Fills()[0].written, static_cast<double>(renderer.read.width) * renderer.read.height);
}

TEST_F(Painting, WhatStandsStillIsOnePictureThatLooksAsTheShapesDrawnInTheirTurn) {
    using platform::Blend;
    // In drawing order: a ground, two squares that overlap, a square that moves across the others, a still one that
    // covers its way and one that does not, and an additive one.
    AddSquare(*root, {0, 0}, {0.1f, 0.3f, 0.2f}).SetSize({500, 400});
    AddSquare(*root, {0, 0}, {0.2f, 0.4f, 0.9f});
    AddSquare(*root, {0.3f, 0.2f}, {1, 0.5f, 0, 0.5f});
    Node& moving = AddSquare(*root, {-2, 0}, {0, 1, 0.2f, 0.7f});
    AddSquare(*root, {0.6f, 0.1f}, {1, 1, 1, 0.6f});
    AddSquare(*root, {0.4f, 1}, {0.9f, 0.1f, 0.5f, 0.8f});
    AddSquare(*root, {-1, -1.2f}, {1, 1, 1, 0.3f}).Get<Image>()->SetBlend(Blend::Additive);
    Painter painter;
    const Vec2 pixels = App().GetScreen().Pixels();
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    playtest::SoftwareRenderer direct(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    int pictured = 0;
    for (int frame = 0; frame < 3 * kFramesToSettle; ++frame) {
        moving.SetPosition(Vec2{-2 + frame * 0.05f, 0});
        painter.Paint(renderer);
        Painter().Paint(direct);
        // The picture, the moving square, and the still one drawn after it over its way.
        if (painter.BatchCount() == 2) ++pictured;
        ASSERT_LE(WorstDifference(renderer.Picture(), direct.Picture()), 2) << "frame " << frame;
    }
    EXPECT_GT(pictured, kFramesToSettle);

    // What leaves the scene leaves the picture at once.
    root->Children().front()->SetActive(false);
    painter.Paint(renderer);
    Painter().Paint(direct);
    EXPECT_LE(WorstDifference(renderer.Picture(), direct.Picture()), 2);
}

TEST_F(Painting, AGraphicJoinsAPictureOnceItHasStoodStillTwiceAsLongAsItLastRested) {
    AddSquare(*root, {0, 0});
    Node& stirring = AddSquare(*root, {0.2f, 0});
    Painter painter;
    playtest::RecordingRenderer renderer;
    const auto paint = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) painter.Paint(renderer);
    };

    paint(kFramesToSettle);
    EXPECT_EQ(renderer.reads, 0);  // Drawn directly until the shapes have stood still long enough.
    paint(1);
    EXPECT_EQ(renderer.reads, 1);
    EXPECT_EQ(renderer.corners.size(), 4u);

    // It rested 31 frames before it stirred.
    stirring.SetPosition(Vec2{0.3f, 0});
    paint(1);
    EXPECT_EQ(renderer.corners.size(), 8u);
    paint(2 * (kFramesToSettle + 1) - 1);
    EXPECT_EQ(renderer.reads, 1);
    paint(1);
    EXPECT_EQ(renderer.reads, 2);
    EXPECT_EQ(renderer.corners.size(), 4u);
}

TEST_F(Painting, APictureIsTakenOnlyWhereItsShapesOverlap) {
    AddSquare(*root, {-3, 0});
    AddSquare(*root, {3, 0});
    Painter painter;
    playtest::RecordingRenderer renderer;
    for (int frame = 0; frame < 2 * kFramesToSettle; ++frame) painter.Paint(renderer);
    EXPECT_EQ(renderer.reads, 0);
}

TEST_F(Painting, ACalmFrameDrawsAgainOnlyWhatChangedAndLooksAsDrawingAll) {
    // Over three veils across the display, which make drawing all of it dear: a square that keeps moving, one that
    // changes once, one that goes, and two that change places in the drawing order. Nothing stands still long enough
    // for a picture.
    for (const float alpha : {1.f, 0.3f, 0.2f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    Node& moving = AddSquare(*root, {-3, 1}, {0.2f, 0.4f, 0.9f});
    Node& changing = AddSquare(*root, {0, 1}, {1, 0.5f, 0, 0.5f});
    Node& going = AddSquare(*root, {3, 1}, {0, 1, 0.2f, 0.7f});
    Node& under = AddSquare(*root, {0, -1}, {1, 1, 1, 0.6f});
    AddSquare(*root, {0.3f, -1.2f}, {0.9f, 0.1f, 0.5f, 0.8f});
    Painter painter;
    const Vec2 pixels = App().GetScreen().Pixels();
    const double display = pixels.x * pixels.y;
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    playtest::SoftwareRenderer direct(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    const std::vector<std::pair<int, Action>> changes{
        {4,
         [&] {
             changing.Get<Image>()->SetTint({0.2f, 0.9f, 0.3f});
         }},
        {8, [&] { going.SetActive(false); }},
        {12, [&] { under.BringToFront(); }},
    };
    const float square = std::abs(App().GetScreen().WorldToPixels().Determinant());
    int calm = 0;
    for (int frame = 0; frame < 16; ++frame) {
        for (const auto& [when, change] : changes) {
            if (when == frame) change();
        }
        moving.SetPosition(Vec2{-3 + frame * 0.05f, 1});
        painter.Paint(renderer);
        Painter().Paint(direct);
        ASSERT_LE(WorstDifference(renderer.Picture(), direct.Picture()), 2) << "frame " << frame;
        // The kept frame shown over all of the display, and little more than where the square moved drawn again.
        double blended = 0;
        double written = 0;
        for (const Painter::Fill& fill : painter.Fills()) blended += fill.blended, written += fill.written;
        if (written >= display && blended < 8 * square) ++calm;
    }
    EXPECT_GE(calm, 6);
}

// A spell of frames that change too much for the kept frame is drawn whole, without looking for the damage of each
// frame, and the kept frame comes back soon after the scene is calm again: the frames drawn unsought double after each
// busy frame looked at, so it looks again within as many frames as the spell lasted, and then waits for calm frames.
TEST_F(Painting, AfterABusySpellTheKeptFrameComesBackSoon) {
    AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, 0.5f}).SetSize({5000, 5000});
    Node& moving = AddSquare(*root, {-3, 1}, {0.2f, 0.4f, 0.9f});
    RandomStream random(3);
    std::vector<Node*> busy;
    for (int i = 0; i < 600; ++i) {
        const Vec2 at{random.Range(-9.f, 9.f), random.Range(-5.f, 5.f)};
        busy.push_back(&AddSquare(*root, at, {1, 0.5f, 0, 0.7f}).SetSize({12, 12}));
    }
    Painter painter;
    const Vec2 pixels = App().GetScreen().Pixels();
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    playtest::SoftwareRenderer direct(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    constexpr int kBusyFrames = 10;
    constexpr int kFrames = 30;
    std::optional<int> firstKept;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (Node* square : busy) {
            if (frame < kBusyFrames) square->SetPosition(square->Position() + Vec2{frame % 2 == 0 ? 0.02f : -0.02f, 0});
            square->SetActive(frame < kBusyFrames);
        }
        moving.SetPosition(Vec2{-3 + frame * 0.05f, 1});
        painter.Paint(renderer);
        Painter().Paint(direct);
        ASSERT_LE(WorstDifference(renderer.Picture(), direct.Picture()), 2) << "frame " << frame;
        double written = 0;
        for (const Painter::Fill& fill : painter.Fills()) written += fill.written;
        const bool kept = written >= pixels.x * pixels.y;
        if (frame < kBusyFrames) EXPECT_FALSE(kept) << "frame " << frame;
        if (kept && !firstKept) firstKept = frame;
        if (firstKept) EXPECT_TRUE(kept) << "frame " << frame;
    }
    ASSERT_TRUE(firstKept) << "the kept frame did not come back";
    EXPECT_LE(*firstKept, 2 * kBusyFrames + 3);
}

TEST_F(Painting, ACalmFrameDrawsAllThatChangedInOnePassWithTheSameTexels) {
    // Over two veils across the display, which make drawing all of it dear, a veil of fine, ragged texels, about one
    // a pixel and a little off the pixels' grid, with a square moving over each end of it: the two parts of the
    // display that change cut the ragged veil between them.
    for (const float alpha : {1.f, 0.3f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    platform::Bitmap ragged(400, 200);
    for (size_t i = 0; i < ragged.pixels.size(); ++i) {
        const auto byte = [&](size_t step) { return static_cast<std::uint8_t>(i * step % 251); };
        ragged.pixels[i] = {byte(37), byte(91), byte(13), 200};
    }
    Texture texture(std::move(ragged));
    const Sprite sprite{.texture = &texture, .bounds = Rect::Around({}, {600, 300})};
    struct Veil final : Graphic {
        explicit Veil(const Sprite& sprite) : sprite(sprite) {}
        void Draw(Painter& painter) override { painter.DrawSprite(sprite, sprite.bounds, sprite.bounds); }
        const Sprite& sprite;
    };
    root->AddChild("Veil").SetPosition(Vec2{0.0037f, 0.0051f}).Add<Veil>(sprite);
    Node& left = AddSquare(*root, {-2.5f, 0}, {0.2f, 0.4f, 0.9f, 0.8f}).SetSize({30, 30});
    Node& right = AddSquare(*root, {2.5f, 0}, {1, 0.5f, 0, 0.7f}).SetSize({30, 30});
    // Clearing both parts, the plain veils in both, the ragged one in both, the squares, and showing the kept frame.
    EXPECT_GE(PaintCalmFrames(
                  left, right, 2,
                  [](const Painter& painter, int frame) { EXPECT_EQ(painter.BatchCount(), 5u) << "frame " << frame; }),
              6);
}

TEST_F(Painting, ATurnedShapeAcrossTwoChangedPartsIsClippedToEachAndLooksAsDrawingAll) {
    // Over two veils across the display, a turned, half-clear square, with a square moving across each of two of its
    // corners: the two parts of the display that change each take in a piece of the turned square, which lies mostly
    // outside them.
    for (const float alpha : {1.f, 0.3f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    AddSquare(*root, {0, 0}, {0.9f, 0.6f, 0.2f, 0.5f}).SetSize({300, 300}).SetRotation(30);
    Node& left = AddSquare(*root, {-1.9f, 0.4f}, {0.2f, 0.4f, 0.9f, 0.8f}).SetSize({30, 30});
    Node& right = AddSquare(*root, {1.6f, -0.5f}, {1, 0.5f, 0, 0.7f}).SetSize({30, 30});
    EXPECT_GE(PaintCalmFrames(left, right, 1), 6);
}

/// Draws in software, but when faulty leaves out every other batch drawn into a target, as a faulty driver might. It
/// can also move the picture that it reads next down by some rows, as the driver under X may move what a frame drew
/// before the window system gave the window another size, and spoil or dim the next picture that is shown a texel a
/// pixel, as a driver might that took it in wrong.
class FaultyRenderer final : public platform::Renderer {
public:
    FaultyRenderer(int width, int height) : inner(width, height) {}
    std::unique_ptr<platform::DeviceTexture> CreateTexture(const platform::Bitmap& bitmap,
                                                           platform::Sampling sampling) override {
        const int dims = sampling == platform::Sampling::Exact ? std::exchange(dimsNextPicture, 0) : 0;
        const bool spoils = sampling == platform::Sampling::Exact && std::exchange(spoilsNextPicture, false);
        if (!spoils && dims == 0) return inner.CreateTexture(bitmap, sampling);
        platform::Bitmap spoilt = bitmap;
        for (platform::Rgba& pixel : spoilt.pixels) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::max(*channel - dims, 0));
        }
        // A block of another colour at its middle.
        for (int y = spoilt.height * 2 / 5; spoils && y < spoilt.height * 3 / 5; ++y) {
            for (int x = spoilt.width * 2 / 5; x < spoilt.width * 3 / 5; ++x) spoilt.At(x, y) = {200, 40, 160, 255};
        }
        return inner.CreateTexture(spoilt, sampling);
    }
    std::unique_ptr<platform::DeviceTexture> CreateTarget(int width, int height) override {
        return inner.CreateTarget(width, height);
    }
    void DrawInto(platform::DeviceTexture* target) override {
        intoTarget = target != nullptr;
        inner.DrawInto(target);
    }
    void Clear() override { inner.Clear(); }
    platform::Bitmap Read(platform::PixelRect area) override {
        if (unreadable) return {};
        platform::Bitmap read = inner.Read(area);
        const int rows = std::exchange(movesNextRead, 0);
        if (rows == 0) return read;
        resized = true;
        platform::Bitmap moved(read.width, read.height);
        for (int y = rows; y < read.height; ++y) {
            for (int x = 0; x < read.width; ++x) moved.At(x, y) = read.At(x, y - rows);
        }
        return moved;
    }
    void Draw(platform::DeviceTexture* texture, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::PixelRect clip, platform::Blend blend) override {
        if (!faulty || !intoTarget || (drawnIntoTarget++ % 2) == 0) inner.Draw(texture, vertices, indices, clip, blend);
    }

    playtest::SoftwareRenderer inner;
    bool faulty = false;
    bool intoTarget = false;
    int drawnIntoTarget = 0;
    int movesNextRead = 0;
    /// Reads nothing, as a driver that cannot read the display back.
    bool unreadable = false;
    bool spoilsNextPicture = false;
    /// Levels by which every channel of the next picture is darker.
    int dimsNextPicture = 0;
    /// Whether it moved a picture since this was last cleared.
    bool resized = false;
};

TEST_F(Painting, ThePaintCheckFindsAFrameThatShowsOtherThanDrawingItWhole) {
    for (const float alpha : {1.f, 0.3f, 0.2f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    Node& moving = AddSquare(*root, {-3, 1}, {0.2f, 0.4f, 0.9f});
    AddSquare(*root, {0, -1}, {1, 1, 1, 0.6f});
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    for (const bool faulty : {false, true}) {
        const std::filesystem::path file = folder / (faulty ? "faulty.jsonl" : "sound.jsonl");
        {
            Painter painter;
            painter.CheckInto(file);
            FaultyRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
            renderer.faulty = faulty;
            for (int frame = 0; frame < 12; ++frame) {
                moving.SetPosition(Vec2{-3 + frame * 0.05f, 1});
                painter.Paint(renderer);
                // What the frame showed is put back after the check draws it whole.
                if (faulty) continue;
                playtest::SoftwareRenderer direct(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
                Painter().Paint(direct);
                ASSERT_LE(WorstDifference(renderer.inner.Picture(), direct.Picture()), 2) << "frame " << frame;
            }
            EXPECT_GT(painter.Check()->Checked(), 4);
            EXPECT_EQ(painter.Check()->Differed() > 0, faulty);
        }
        const auto lines = platform::ReadFile(file);
        ASSERT_TRUE(lines);
        EXPECT_THAT(*lines, testing::HasSubstr(faulty ? R"("kind":"kept")" : R"({"checked":)"));
        EXPECT_EQ(lines->find(R"("differed":0,)") != std::string::npos, !faulty);
    }
}

// Checking a frame draws it again in batches of the check's own: what the frame drew, and the fill and batches that it
// counted, are as without the check, for frames drawn directly, with a still picture and from the kept frame.
TEST_F(Painting, ThePaintCheckLeavesWhatTheFrameShowedAndCountedAsItWas) {
    for (const float alpha : {1.f, 0.3f, 0.2f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    AddSquare(*root, {0, 0}, {0.2f, 0.4f, 0.9f, 0.8f});
    Node& moving = AddSquare(*root, {-2, 1.5f}, {0, 1, 0.2f, 0.7f});
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    Painter checked;
    checked.CheckInto(folder / "check.jsonl");
    Painter plain;
    playtest::SoftwareRenderer checkedRenderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    playtest::SoftwareRenderer plainRenderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    const auto fillsOf = [](const Painter& painter) {
        std::vector<std::array<double, 3>> fills;
        for (const Painter::Fill& fill : painter.Fills())
            fills.push_back({double(fill.layer), fill.blended, fill.written});
        return fills;
    };
    for (int frame = 0; frame < 2 * kFramesToSettle; ++frame) {
        moving.SetPosition(Vec2{-2 + frame * 0.05f, 1.5f});
        checked.Paint(checkedRenderer);
        plain.Paint(plainRenderer);
        ASSERT_EQ(checked.BatchCount(), plain.BatchCount()) << "frame " << frame;
        ASSERT_EQ(fillsOf(checked), fillsOf(plain)) << "frame " << frame;
        ASSERT_EQ(WorstDifference(checkedRenderer.Picture(), plainRenderer.Picture()), 0) << "frame " << frame;
    }
    EXPECT_GT(checked.Check()->Checked(), kFramesToSettle);
    EXPECT_EQ(checked.Check()->Differed(), 0);
}

// A still picture that shows other than its members drawn in their turn is found in the frame that first shows it. One
// only a level darker everywhere passes each frame, but lets through far more than a sound run does; one two levels
// darker is found, since no cut piece lies where it shows.
TEST_F(Painting, ThePaintCheckFindsAStillPictureThatShowsOtherThanItsMembers) {
    AddSquare(*root, {0, 0}, {0.1f, 0.3f, 0.2f}).SetSize({500, 400});
    AddSquare(*root, {0, 0}, {0.2f, 0.4f, 0.9f});
    Node& moving = AddSquare(*root, {-2, 0}, {0, 1, 0.2f, 0.7f});
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    struct Case {
        const char* name;
        bool spoils;
        int dims;
        bool differs;
        bool tooMuchTolerated;
    };
    const Case cases[] = {
        {"sound", false, 0, false, false},
        {"spoilt", true, 0, true, false},
        {"a level darker", false, 1, false, true},
        // Its channels at 1 come out a level darker.
        {"two levels darker", false, 2, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Painter painter;
        painter.CheckInto(folder / (std::string(test.name) + ".jsonl"));
        FaultyRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        renderer.spoilsNextPicture = test.spoils;
        renderer.dimsNextPicture = test.dims;
        std::optional<int> firstChecked;
        for (int frame = 0; frame < 2 * kFramesToSettle; ++frame) {
            moving.SetPosition(Vec2{-2 + frame * 0.05f, 1.5f});
            painter.Paint(renderer);
            if (!firstChecked && painter.Check()->Checked() > 0) firstChecked = frame;
        }
        ASSERT_TRUE(firstChecked) << "no frame showed a still picture";
        const PaintCheck& check = *painter.Check();
        EXPECT_GT(check.Checked(), 10);
        EXPECT_EQ(check.Differed(), test.differs ? check.Checked() : 0);
        if (test.differs) {
            EXPECT_THAT(check.LastFinding(), testing::HasSubstr(R"("kind":"still")"));
            EXPECT_THAT(check.LastFinding(), testing::HasSubstr(fmt::format(R"("frame":{},)", 2 * kFramesToSettle)));
        }
        const PaintCheck::Tally::Tolerated& tolerated = check.Counted().tolerated;
        EXPECT_EQ(tolerated.worst > 0, test.dims > 0) << check.Summary();
        EXPECT_EQ(tolerated.twoLevels, 0) << "no piece was cut where the picture shows";
        EXPECT_EQ(check.Breach({.leastChecked = 10, .mostToleratedShare = PaintCheck::kSoundRun.mostToleratedShare})
                          .find("within the tolerance") != std::string::npos,
                  test.tooMuchTolerated)
            << check.Summary();
    }
}

// A frame that the window system gave the window another size under is no frame of the game's, whichever way it was
// drawn: the check leaves it out, and goes on checking the frames after it.
TEST_F(Painting, ThePaintCheckLeavesOutAFrameThatTheWindowChangedSizeUnder) {
    AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, 0.5f}).SetSize({5000, 5000});
    Node& moving = AddSquare(*root, {-3, 1}, {0.2f, 0.4f, 0.9f});
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    for (const bool asksTheWindow : {true, false}) {
        FaultyRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        Painter painter;
        if (asksTheWindow) {
            painter.CheckInto(folder / "asks.jsonl", [&] { return !std::exchange(renderer.resized, false); });
        } else {
            painter.CheckInto(folder / "trusts.jsonl");
        }
        for (int frame = 0; frame < 40; ++frame) {
            moving.SetPosition(Vec2{-3 + frame * 0.05f, 1});
            if (frame == 20) renderer.movesNextRead = 8;
            painter.Paint(renderer);
        }
        ASSERT_EQ(renderer.movesNextRead, 0) << "no frame was checked after the change of size";
        const PaintCheck& check = *painter.Check();
        EXPECT_EQ(check.Differed(), asksTheWindow ? 0 : 1);
        EXPECT_EQ(check.Resized(), asksTheWindow ? 1 : 0);
        EXPECT_EQ(check.Unreadable(), 0);
        EXPECT_GT(check.Checked(), 30);
    }
}

/// A square beneath a half-dark shade on a page of its own, and a square above the shade.
// A frame whose picture cannot be read is not counted as checked, and a run that checked nothing, or could not read a
// frame, or left out many frames as resized, is told apart from a sound one.
TEST_F(Painting, ThePaintCheckCountsWhatItLeavesOutAndSaysWhenThatIsTooMuch) {
    for (const float alpha : {1.f, 0.3f, 0.2f})
        AddSquare(*root, {0, 0}, Color{0.1f, 0.3f, alpha, alpha}).SetSize({5000, 5000});
    Node& moving = AddSquare(*root, {-3, 1}, {0.2f, 0.4f, 0.9f});
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    struct Case {
        const char* name;
        bool unreadable;
        int resizeEvery;
        /// The changes of size that the run says it made, each of which may leave out two frames.
        int sizeChanges;
        int checked;
        const char* breach;
    };
    const std::vector<Case> cases{
        {"sound", false, 0, 0, 13, ""},
        {"unreadable", true, 0, 0, 0, "0 frames checked, fewer than 5; 13 frames could not be read"},
        {"resized within bounds", false, 2, 3, 7, ""},
        {"resized", false, 2, 2, 7, "6 frames left out as resized, more than 4 for 2 changes of size"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FaultyRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        Painter painter;
        int frame = 0;
        painter.CheckInto(folder / (std::string(test.name) + ".jsonl"),
                          [&] { return test.resizeEvery == 0 || frame % test.resizeEvery != 0; });
        for (frame = 0; frame < 16; ++frame) {
            moving.SetPosition(Vec2{-3 + static_cast<float>(frame) * 0.05f, 1});
            renderer.unreadable = test.unreadable && frame > 0;
            painter.Paint(renderer);
        }
        const PaintCheck& check = *painter.Check();
        EXPECT_EQ(check.Checked(), test.checked);
        EXPECT_EQ(check.Unreadable(), test.unreadable ? 13 : 0);
        EXPECT_EQ(check.Breach({.leastChecked = 5, .mostResizedPerChange = 2}, test.sizeChanges), test.breach);
        EXPECT_THAT(check.Summary(), testing::HasSubstr(R"("leftOut":{"resized":)"));
    }
}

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

TEST_F(HeldPainting, ALargeGraphicThatGoesFromBeneathTheShadeGoesAtOnce) {
    // As a panel that closes beneath another's shade.
    Node& panel = AddSquare(*root, {0, 0}, {0.9f, 0.8f, 0.1f}).SetSize({1200, 800});
    page.SetAlpha(1);
    Paint();
    panel.SetActive(false);
    const auto [gone, goneDirect] = Paint();
    EXPECT_LE(WorstDifference(gone, goneDirect), 1);
}

TEST_F(HeldPainting, ADisplayOfAnotherSizeTakesANewHeldPicture) {
    page.SetAlpha(1);
    Paint();
    for (const Vec2 size : {Vec2{800, 450}, Vec2{1280, 720}}) {
        App().SetScreenPixels(size);
        renderer.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        const auto [resized, resizedDirect] = Paint();
        ASSERT_EQ(resized.width, static_cast<int>(size.x));
        EXPECT_LE(WorstDifference(resized, resizedDirect), 1) << size.x;
    }
}

// A held picture that shows other than what it holds is found in the frame that takes it, and in a later one beneath
// whose shade something moved, away from where it moved.
TEST_F(HeldPainting, ThePaintCheckFindsAHeldPictureThatShowsOtherThanWhatItHolds) {
    const Vec2 pixels = App().GetScreen().Pixels();
    const platform::TempFolder folder;
    for (const bool spoilt : {false, true}) {
        SCOPED_TRACE(spoilt ? "spoilt" : "sound");
        const std::filesystem::path file = folder / (spoilt ? "spoilt.jsonl" : "sound.jsonl");
        {
            Painter checked;
            checked.CheckInto(file);
            FaultyRenderer faulty(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
            faulty.spoilsNextPicture = spoilt;
            page.SetAlpha(0.5f);
            checked.Paint(faulty);
            page.SetAlpha(1);
            checked.Paint(faulty);
            beneath.SetPosition(Vec2{-0.5f, 0});
            checked.Paint(faulty);
            beneath.SetPosition(Vec2{0, 0});
            const PaintCheck& check = *checked.Check();
            EXPECT_EQ(check.Checked(), 2);
            EXPECT_EQ(check.Differed(), spoilt ? 2 : 0);
            EXPECT_GT(check.HeldShare(), 0);
        }
        const auto lines = platform::ReadFile(file);
        ASSERT_TRUE(lines);
        for (const int frame : {2, 3}) {
            EXPECT_EQ(
                lines->find(fmt::format(R"({{"frame":{},"scene":"Test","kind":"held")", frame)) != std::string::npos,
                spoilt)
                << *lines;
        }
    }
}

// While the window system gives the window another size than the frame is drawn for, the driver may read back what
// it drew before the change, moved: a held picture taken then would go on showing that once the size is settled. So
// none is taken, nor kept where the size changed while it was drawn, and the frames meanwhile are drawn whole.
TEST_F(HeldPainting, NoPictureIsTakenOrKeptWhileTheWindowHasAnotherSize) {
    const Vec2 pixels = App().GetScreen().Pixels();
    struct Case {
        const char* name;
        /// The window's answers, one for each time the painter asks; then the size is settled.
        std::vector<bool> answers;
    };
    const std::vector<Case> cases{
        {"another size for two frames", {false, false}},
        {"another size once the picture is drawn", {true, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FaultyRenderer faulty(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        std::vector<bool> answers = test.answers;
        Painter asking;
        asking.AskSizeShown([&] {
            if (answers.empty()) return true;
            const bool shown = answers.front();
            answers.erase(answers.begin());
            return shown;
        });
        page.SetAlpha(1);
        for (int frame = 0; frame < 4; ++frame) {
            faulty.movesNextRead = answers.empty() ? 0 : 40;
            asking.Paint(faulty);
            const platform::Bitmap shown = faulty.inner.Picture();
            backdrop->SetEnabled(false);
            Painter().Paint(renderer);
            backdrop->SetEnabled(true);
            ASSERT_LE(WorstDifference(shown, renderer.Picture()), 1) << "frame " << frame;
        }
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(asking.BatchCount(), 2u) << "no held picture once the size is settled";
    }
}

TEST_F(HeldPainting, AShadeThatStopsHoldingLeavesThePictureItHeld) {
    // A second panel over the first, whose shade holds all beneath it, the first panel's shade too.
    Node& over = root->AddCanvas("Over", 30);
    Node& shade = over.AddChild("Shade").FillScreen();
    shade.Add<Image>(Color{0, 0, 0, 0.5f});
    const Ref<HeldBackdrop> overBackdrop = shade.Add<HeldBackdrop>();
    page.SetAlpha(1);
    const auto paint = [&] {
        painter.Paint(renderer);
        platform::Bitmap shown = renderer.Picture();
        backdrop->SetEnabled(false);
        overBackdrop->SetEnabled(false);
        Painter().Paint(renderer);
        backdrop->SetEnabled(true);
        overBackdrop->SetEnabled(true);
        return std::pair{std::move(shown), renderer.Picture()};
    };
    paint();
    // It closes: its shade fades, and the first panel's holds again.
    over.SetAlpha(0.9f);
    const auto [closing, closingDirect] = paint();
    EXPECT_LE(WorstDifference(closing, closingDirect), 1);
    over.SetActive(false);
    const auto [closed, closedDirect] = paint();
    EXPECT_LE(WorstDifference(closed, closedDirect), 1);
}

}  // namespace
}  // namespace engine
