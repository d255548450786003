#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "game/widgets/Style.h"
#include "playtest/Session.h"
#include "playtest/script/Script.h"

namespace playtest {
namespace {

/// Each step goes on from the one before, in one session.
struct Scene {
    const char* name;
    const char* script;
};

constexpr Scene kScenes[] = {
    {"the login screen", "progress 2-10\nuntil scene Login\nwait 1.5"},
    {"the map", "menu\nwait 1"},
    {"a kitchen", "level 1-9\nwait 4"},
    {"a panel over a level", "back\nuntil text \"Level 9\"\nwait 1"},
};

/// What the display shows where nothing is drawn.
bool IsBlack(const platform::Rgba& pixel) {
    constexpr int kDarkest = 6;
    return pixel.r < kDarkest && pixel.g < kDarkest && pixel.b < kDarkest;
}

/// The first column and the first row that are black from end to end, as a band that nothing covers would be.
std::string FindBlackLines(const platform::Bitmap& picture) {
    std::string found;
    for (int x = 0; x < picture.width; ++x) {
        bool black = true;
        for (int y = 0; black && y < picture.height; ++y) black = IsBlack(picture.At(x, y));
        if (black) {
            found += fmt::format(" column {}", x);
            break;
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        bool black = true;
        for (int x = 0; black && x < picture.width; ++x) black = IsBlack(picture.At(x, y));
        if (black) {
            found += fmt::format(" row {}", y);
            break;
        }
    }
    return found;
}

class DisplayOf : public testing::TestWithParam<std::pair<int, int>> {};

// Between 5:4 and 2.4:1 the scenery reaches every edge; beyond, the bands show art of the game's own.
TEST_P(DisplayOf, ShapeHasNoBlackBand) {
    const auto [width, height] = GetParam();
    Session session({.width = width, .height = height});
    for (const Scene& scene : kScenes) {
        RunScript(session, scene.script, scene.name);
        EXPECT_EQ(FindBlackLines(session.Draw()), "") << scene.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Size, DisplayOf,
                         testing::Values(std::pair{2560, 1080}, std::pair{1280, 1024}, std::pair{1280, 500},
                                         std::pair{900, 700}, std::pair{3000, 800}, std::pair{800, 1000}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

/// Where the bands of a display lie beyond what the game shows, in display pixels, less a pixel at their inner edge,
/// which the edge of the picture beside them blends into.
std::vector<platform::PixelRect> BandsOnDisplay() {
    const engine::Screen& screen = engine::App().GetScreen();
    std::vector<platform::PixelRect> bands;
    for (const engine::Rect& band : screen.Bands()) {
        if (band.IsEmpty()) continue;
        const engine::Rect area =
            screen.WorldToPixels().Bounds({engine::CanvasToWorld(band.min), engine::CanvasToWorld(band.max)});
        const int x = static_cast<int>(std::ceil(area.min.x)) + 1;
        const int y = static_cast<int>(std::ceil(area.min.y)) + 1;
        bands.push_back(
            {x, y, static_cast<int>(std::floor(area.max.x)) - 1 - x, static_cast<int>(std::floor(area.max.y)) - 1 - y});
    }
    return bands;
}

class ShadeOver : public testing::TestWithParam<std::pair<int, int>> {};

// A panel's shade and a lesson's dim the bands as they dim the game between them: they cover the whole window.
TEST_P(ShadeOver, ShapeCoversTheBands) {
    const auto [width, height] = GetParam();
    // The bands are the same on every screen of a display of one size.
    Session bare({.width = width, .height = height});
    RunScript(bare, "progress 2-10\nmenu\nwait 1");
    const platform::Bitmap clear = bare.Draw();
    const std::vector<platform::PixelRect> bands = BandsOnDisplay();
    ASSERT_FALSE(bands.empty());
    bare.Quit();

    const engine::Color shade = game::ui::kShade;
    const auto shaded = [&shade](std::uint8_t level, float colour) {
        return static_cast<float>(level) * (1 - shade.a) + colour * 255 * shade.a;
    };
    const Scene kShadedScenes[] = {
        {"a panel over a level", "progress 2-10\nlevel 1-9\nwait 4\nback\nuntil text \"Level 9\"\nwait 1"},
        {"the first lesson on the map", "progress 1-2\nuntil shown RestaurantTutorial\nwait 1"},
    };
    for (const Scene& scene : kShadedScenes) {
        Session session({.width = width, .height = height});
        RunScript(session, scene.script, scene.name);
        const platform::Bitmap& picture = session.Draw();
        int unshaded = 0;
        int counted = 0;
        for (const platform::PixelRect& band : bands) {
            for (int y = band.y; y < band.y + band.height; ++y) {
                for (int x = band.x; x < band.x + band.width; ++x) {
                    const platform::Rgba before = clear.At(x, y);
                    const platform::Rgba after = picture.At(x, y);
                    constexpr float kRounding = 2;
                    unshaded += std::abs(after.r - shaded(before.r, shade.r)) > kRounding ||
                                std::abs(after.g - shaded(before.g, shade.g)) > kRounding ||
                                std::abs(after.b - shaded(before.b, shade.b)) > kRounding;
                    ++counted;
                }
            }
        }
        EXPECT_EQ(unshaded, 0) << scene.name << ": pixels of the bands that the shade leaves, of " << counted;
    }
}

INSTANTIATE_TEST_SUITE_P(Size, ShadeOver, testing::Values(std::pair{3000, 800}, std::pair{800, 1000}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace playtest
