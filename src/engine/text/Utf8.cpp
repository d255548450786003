/*
 * Converts between UTF-8 bytes and code points, reading malformed input as U+FFFD rather than
 * failing.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs as many bytes as the index.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: 0 means ASCII, 1 a stray continuation byte, 2 to
    // 4 a longer character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so C3 41 reads as U+FFFD and then `A`.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms are refused: C0 80 decodes to 0, which needs one byte and not two.
    return code < kFirstOfLength[length] || code > kLastCharacter ? kReplacement : code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int length = 4;
        while (code < kFirstOfLength[length]) --length;
        // Only the low byte survives the cast: for three bytes this is 0x1FE0, so U+20AC starts
        // with E2.
        const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace engine
