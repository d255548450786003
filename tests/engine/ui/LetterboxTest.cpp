#include "engine/render/Image.h"
#include "engine/ui/Letterbox.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class LetterboxTest : public support::EngineFixture {
protected:
    /// The rectangles that the letterbox shows, in canvas pixels, after checking that its tiles cover each.
    std::vector<Rect> ShownBands() const {
        std::vector<Rect> bands;
        for (const auto& band : letterbox.GetNode().Children()) {
            if (!band->IsActive()) continue;
            const Rect area = band->WorldRect();
            std::vector<Rect> tiles;
            for (const auto& tile : band->Children()) {
                const Image& image = *tile->Get<Image>();
                tiles.push_back(tile->PixelTransform().Bounds(image.DrawnRect()));
            }
            // Points a little apart all over the band each lie on a tile.
            constexpr float kStep = 0.37f;
            int gaps = 0;
            for (float x = area.min.x; x <= area.max.x; x += kStep) {
                for (float y = area.min.y; y <= area.max.y; y += kStep) {
                    gaps += std::ranges::none_of(tiles, [&](const Rect& tile) { return tile.Contains({x, y}); });
                }
            }
            EXPECT_EQ(gaps, 0) << "points of a band that no tile covers";
            bands.push_back({WorldToCanvas(area.min), WorldToCanvas(area.max)});
        }
        return bands;
    }

    Letterbox& letterbox = Letterbox::AddTo(*root, "backdrops/bands/tile");
};

// A display of any shape beyond what the backdrops are drawn for has its bands covered, and no more: the window can
// be resized at any time.
TEST_F(LetterboxTest, CoversTheBandsOfEachShapeTheDisplayTakes) {
    struct Shape {
        Vec2 pixels;
        std::vector<Rect> bands;
    };
    const Shape shapes[] = {
        {{3000, 800}, {{{-2025, -540}, {-1296, 540}}, {{1296, -540}, {2025, 540}}}},
        {{1280, 720}, {}},
        {{800, 1000}, {{{-960, -1200}, {960, -768}}, {{-960, 768}, {960, 1200}}}},
        {{1280, 1024}, {}},
        {{2560, 1080}, {}},
    };
    for (const Shape& shape : shapes) {
        app->SetScreenPixels(shape.pixels);
        Step();
        const std::vector<Rect> bands = ShownBands();
        ASSERT_EQ(bands.size(), shape.bands.size()) << shape.pixels.x << " x " << shape.pixels.y;
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_NEAR(bands[i].min.x, shape.bands[i].min.x, 0.5f);
            EXPECT_NEAR(bands[i].min.y, shape.bands[i].min.y, 0.5f);
            EXPECT_NEAR(bands[i].max.x, shape.bands[i].max.x, 0.5f);
            EXPECT_NEAR(bands[i].max.y, shape.bands[i].max.y, 0.5f);
        }
    }
}

}  // namespace
}  // namespace engine
