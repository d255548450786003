#include <gmock/gmock.h>

#include "platform/Log.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LogTest, EveryLineIsPrintableUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain: {\"a\": 1}", "plain: {\"a\": 1}"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[31mred\x07\x7f", "\\x1b[31mred\\x07\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"Ưu đãi 特惠 🍔", "Ưu đãi 特惠 🍔"},
        {"\xc2\x9b"
         "2J \xc2\xa0",
         "\\u009b2J \xc2\xa0"},
        {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},
        {"\xed\xa0\x80 \xf4\x90\x80\x80", "\\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
        {"\xe2\x82 \xff\xfe", "\\xe2\\x82 \\xff\\xfe"},
        {"cut \xf0\x9f\x8d", "cut \\xf0\\x9f\\x8d"},
    };
    LogCapture lines(Log::Level::Warning);
    for (const auto& [text, shown] : cases) {
        Log::Warning("{}", text);
        EXPECT_THAT(lines.Take(), testing::ElementsAre(shown));
    }
}

TEST(LogTest, StandardErrorTakesTheSameLine) {
    testing::internal::CaptureStderr();
    Log::Warning("reply: {}", "\x1b[2J\n12:00:00 error: forged");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, HasSubstr("reply: \\x1b[2J\\n12:00:00 error: forged"));
    EXPECT_THAT(written, Not(HasSubstr("\n12:00:00")));
}

}  // namespace
}  // namespace platform
