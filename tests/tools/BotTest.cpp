/*
 * Lets the bot play shipped levels, once to time its taps and once per kitchen to compare its play
 * with no taps at all.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/LevelRunner.h"

namespace playtest {
namespace {

using namespace game;

TEST(Bot, KeepsToItsPace) {
    Session session({});
    session.StartEmpty();
    Career(KitchenData::Load(3).restaurant).Open(ShippedLevels(3).back());
    std::vector<double> taps;
    App().GetInput().pointerPressed.Connect(App(), [&](const Pointer&, TapArea* area) {
        EXPECT_NE(area, nullptr);
        taps.push_back(Time::RealNow());
    });
    AutoplayFor(session, 30, Bot::kFullPace);
    // Without enough taps the loop below would have little or nothing to compare and would pass.
    ASSERT_GT(taps.size(), 20u);
    for (size_t i = 1; i < taps.size(); ++i) EXPECT_GT(taps[i] - taps[i - 1], 0.399);
}

class BotIn : public testing::TestWithParam<int> {};

// The whole sweep is `playtest levels`. This one play of each kitchen has every station in use.
TEST_P(BotIn, WinsTheLastLevelWhereAnIdlePlayerLoses) {
    LevelRunner runner;
    Career career(KitchenData::Load(GetParam()).restaurant);
    const std::vector<LevelData> levels = ShippedLevels(GetParam());
    const std::vector<Play> plays = Career::Order(levels);
    // Wins every play but the last, in the career's order, so that the last is met with all
    // earlier ones behind it. Level numbers start at 1 and the list at 0. Writing i + 1 keeps an
    // empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < plays.size(); ++i) career.Win(levels.at(plays[i].level - 1), plays[i].state);
    const LevelData& level = levels.at(plays.back().level - 1);
    EXPECT_TRUE(runner.Play(level, career, {.seed = 7, .framesPerSecond = 20}).won);
    // The same level and career without a tap: a win here would mean that the bot's win proves
    // nothing.
    EXPECT_FALSE(runner.Play(level, career, {.tapsPerSecond = 0, .framesPerSecond = 20}).won);
}

INSTANTIATE_TEST_SUITE_P(Restaurant, BotIn, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 51, 52),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
