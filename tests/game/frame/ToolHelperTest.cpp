/*
 * Checks how ToolHelper reads dates from text and writes seconds as a clock.
 */
#include <gtest/gtest.h>

#include "game/frame/ToolHelper.h"

namespace game {
namespace {

TEST(ToolHelperTest, ReadsTheDayAndNothingElse) {
    const platform::Instant day = std::chrono::sys_days(std::chrono::year(2024) / 3 / 9);
    for (const char* text : {"2024/3/9 10:15:00", "2024/03/09", "  2024/3/9   00:00 "}) {
        EXPECT_EQ(ToolHelper::ToDateTime(text), day) << text;
    }
    // 2023 has no 29 February, and 265 must not pass as day 26.
    for (const char* text : {"", "2024-12-25", "8/2/2023", "2023/2/29", "2024/3/265", "2024/x/1"}) {
        EXPECT_EQ(ToolHelper::ToDateTime(text), ToolHelper::kMinDate) << text;
    }
}

TEST(ToolHelperTest, WritesADurationAsAClock) {
    EXPECT_EQ(ToolHelper::GetTextTime(18420), "05:07:00");
    // Rounding carries into the minutes.
    EXPECT_EQ(ToolHelper::GetTextTime(59.9996), "00:01:00");
    // 90000 seconds are 25 hours, and the clock wraps after 24.
    EXPECT_EQ(ToolHelper::GetTextTime(90000), "01:00:00");
    EXPECT_EQ(ToolHelper::GetTextTime(-5), "00:00:00");
}

}  // namespace
}  // namespace game
