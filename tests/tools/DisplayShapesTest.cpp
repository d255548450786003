#include <fmt/format.h>
#include <gmock/gmock.h>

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

}  // namespace
}  // namespace playtest
