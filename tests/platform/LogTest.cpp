#include <gmock/gmock.h>

#include "platform/Log.h"
#include "support/SecretForms.h"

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

std::string Logged(const std::string& text) {
    LogCapture lines(Log::Level::Warning);
    Log::Warning("{}", text);
    std::vector<std::string> taken = lines.Take();
    return taken.size() == 1 ? taken[0] : "";
}

TEST(LogTest, SecretsAreHiddenInAnyCaseEscapedAndBroken) {
    const std::string secret = "Zk93/hQ0+pLm2x";
    Log::AddSecret(secret);
    const std::pair<std::string, std::string> cases[] = {
        {"BEARER ZK93/HQ0+PLM2X", "BEARER [secret]"},
        {"bearer zk93/hq0+plm2x", "bearer [secret]"},
        {R"({"t":"Zk93\/hQ0\u002BpLm2x"})", R"({"t":"[secret]"})"},
        {R"({"t":"Zk93\/hQ0\u002bpLm2x"})", R"({"t":"[secret]"})"},
        {support::JsonEscaped(secret), "[secret]"},
        {support::PercentEncoded(secret), "[secret]"},
        {support::PercentEncoded(support::UpperCase(secret), true), "[secret]"},
        // An address inside JSON, and JSON inside an address.
        {R"(u=https://a/?t=Zk93%2FhQ0%2BpLm2x\u0026x)", R"(u=https://a/?t=[secret]\u0026x)"},
        {"t=Zk93%5C%2FhQ0%5Cu002BpLm2x", "t=[secret]"},
        {"Zk93/hQ0+\r\npLm2x and Zk93/hQ\n 0+pLm2x", "[secret] and [secret]"},
        {"Zk93/h\u200bQ0+p\u2060Lm2x", "[secret]"},
        {R"(["Zk93/hQ0+\r\npLm2x"])", R"(["[secret]"])"},
        {"Zk93/hQ0+pLm2 is not it", "Zk93/hQ0+pLm2 is not it"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Logged(text), shown) << text;
}

TEST(LogTest, SecretsAreHiddenInBase64AtEveryAlignmentAndInBothAlphabets) {
    // Its bytes give base64 both characters in which the two alphabets differ.
    const std::string secret = "Zk93/hQ0+pLm2x?>~~";
    Log::AddSecret(secret);
    for (size_t offset = 0; offset < 3; ++offset) {
        const std::string header = std::string(offset, 'x') + "Authorization: Bearer " + secret + "\r\nHost: a";
        for (const bool isUrlSafe : {false, true}) {
            const std::string encoded = support::Base64(header, isUrlSafe);
            std::string wrapped;
            for (size_t at = 0; at < encoded.size(); at += 16) wrapped += encoded.substr(at, 16) + "\r\n";
            for (const std::string& text : {encoded, wrapped}) {
                const std::string shown = Logged("echo " + text);
                EXPECT_THAT(shown, HasSubstr("[secret]")) << text;
                EXPECT_FALSE(support::Shows(shown, secret)) << shown;
                // Case folded, the same characters are hidden.
                EXPECT_EQ(support::UpperCase(Logged("echo " + support::UpperCase(text))), support::UpperCase(shown));
            }
        }
    }
    EXPECT_NE(support::Base64("x" + secret), support::Base64("x" + secret, true));
}

TEST(LogTest, ALongerSecretIsHiddenWholeAndNoSecretIsLetGo) {
    Log::AddSecret("inner-secret-1");
    Log::AddSecret("inner-secret-1.Zk93hQ0pLm2x");
    EXPECT_EQ(Logged("token inner-secret-1.Zk93hQ0pLm2x"), "token [secret]");
    constexpr int kMany = 300;
    for (int i = 0; i < kMany; ++i) Log::AddSecret(fmt::format("many-secret-{:04}", i));
    EXPECT_EQ(Logged("inner-secret-1 and many-secret-0000"), "[secret] and [secret]");
    EXPECT_EQ(Logged(fmt::format("many-secret-{:04}", kMany - 1)), "[secret]");
}

// Each secret begins with what would continue an escape: decoding the text first would take its first letter with
// the backslash or the percent sign before it.
TEST(LogTest, ASecretIsFoundAfterWhatLooksLikeAnEscapeAndAcrossAnySpace) {
    for (const char* secret : {"nX7pQ2rT9wLk", "rW4kd9Zq2Lm", "tH8vN3cX1pQ", "bY6mR2wQ9sD", "fJ3nL8vB5kT",
                               "u00e9Pz4Kd7", "/Pw9Lk3Vx2", "\"Qm8Jd2Rz5", "4fB7xQ2mL9", "7EzK2pW9nT"}) {
        Log::AddSecret(secret);
    }
    const std::pair<std::string, std::string> cases[] = {
        {R"(cache C:\nX7pQ2rT9wLk\cache)", R"(cache C:\[secret]\cache)"},
        {R"({"dir":"C:\\nX7pQ2rT9wLk\\cache"})", R"({"dir":"C:\\[secret]\\cache"})"},
        {R"(a\rW4kd9Zq2Lm b\tH8vN3cX1pQ c\bY6mR2wQ9sD)", R"(a\[secret] b\[secret] c\[secret])"},
        {R"(d\fJ3nL8vB5kT e\u00e9Pz4Kd7)", R"(d\[secret] e\[secret])"},
        // Where the escape means the secret's own first letter, it is hidden with it.
        {R"(f\/Pw9Lk3Vx2 g\"Qm8Jd2Rz5)", R"(f[secret] g[secret])"},
        {"100%4fB7xQ2mL9 and %7EzK2pW9nT", "100%[secret] and %[secret]"},
        // No-break, ideographic, thin and narrow spaces, the grapheme joiner and variation selectors.
        {"nX7pQ2\u00a0rT9wLk", "[secret]"},
        {"nX7pQ2\u3000rT9wLk", "[secret]"},
        {"nX7\u2009pQ2\u202frT9wLk", "[secret]"},
        {"n\u034fX\u034f7\u034fpQ2rT9wLk", "[secret]"},
        {"nX7\ufe0fpQ2\ufe0frT9\ufe0ewLk", "[secret]"},
        {"nX7pQ2r\u200dT9wLk", "[secret]"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Logged(text), shown) << text;
        EXPECT_TRUE(Log::HoldsSecret(text)) << text;
    }
    EXPECT_FALSE(Log::HoldsSecret(R"(C:\nX7pQ2rT9wL\cache)"));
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
