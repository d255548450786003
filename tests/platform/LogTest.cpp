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
        // Format characters and separators can make a line read other than it is.
        {"\xe2\x80\xae\xe2\x81\xa6gnp.exe\xe2\x81\xa9 \u2028 \u2029 \u061c",
         "\\u202e\\u2066gnp.exe\\u2069 \\u2028 \\u2029 \\u061c"},
        {"a\u200bb\u200f\u2060\u2064\ufeff\u00ad", "a\\u200bb\\u200f\\u2060\\u2064\\ufeff\\u00ad"},
        {"tag \U000e0041 \U0001d173", "tag \\udb40\\udc41 \\ud834\\udd73"},
        {"kept: \u2010 \u2030 \u205f \ufffd", "kept: \u2010 \u2030 \u205f \ufffd"},
    };
    LogCapture lines(Log::Level::Warning);
    for (const auto& [text, shown] : cases) {
        Log::Warning("{}", text);
        EXPECT_THAT(lines.Take(), testing::ElementsAre(shown));
    }
}

TEST(LogTest, SecretsAreHiddenInEveryForm) {
    Log::AddSecret("tok/en+\"42\"");
    Log::AddSecret("short");
    const std::pair<std::string, std::string> cases[] = {
        {"echo Bearer tok/en+\"42\" twice tok/en+\"42\"", "echo Bearer [secret] twice [secret]"},
        {R"({"token":"tok/en+\"42\""})", R"({"token":"[secret]"})"},
        {R"({"token":"tok\/en+\"42\""})", R"({"token":"[secret]"})"},
        {"https://a/?t=tok%2Fen%2B%2242%22", "https://a/?t=[secret]"},
        {"https://a/?t=tok%2fen%2b%2242%22", "https://a/?t=[secret]"},
        {"a short word", "a short word"},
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
