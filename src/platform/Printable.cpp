/*
 * Finds, escapes or removes characters that would not show in a text. The three functions that
 * walk a text step through it alike: `Utf8SequenceAt` measures the valid sequence at a position,
 * `CodePointOf` decodes it and `IsInvisible` looks it up. A length of 0 marks a stray byte, which
 * is stepped over as one byte so that the walk goes on.
 */
#include "platform/Printable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

/// The ranges of the invisible characters: the Unicode categories Cc beyond ASCII (the C1 controls), Cf (format) and
/// Zl and Zp (line and paragraph separators).
constexpr std::array<std::pair<char32_t, char32_t>, 21> kInvisible{{
    {0x80, 0x9f},       {0xad, 0xad},       {0x600, 0x605},     {0x61c, 0x61c},     {0x6dd, 0x6dd},
    {0x70f, 0x70f},     {0x890, 0x891},     {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},
    {0x2028, 0x202e},   {0x2060, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
}};

bool IsAsciiControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7f;
}

/// As JSON writes it: \uXXXX, with a surrogate pair beyond U+FFFF.
void AppendEscaped(std::string& shown, char32_t point) {
    constexpr char32_t kFirstBeyondBasic = 0x10000;
    if (point < kFirstBeyondBasic) {
        shown += fmt::format("\\u{:04x}", static_cast<unsigned>(point));
        return;
    }
    const char32_t offset = point - kFirstBeyondBasic;
    shown += fmt::format("\\u{:04x}\\u{:04x}", static_cast<unsigned>(0xd800 + (offset >> 10)),
                         static_cast<unsigned>(0xdc00 + (offset & 0x3ff)));
}

/// Adds one UTF-8 sequence, or one stray byte, as it may be shown.
void AppendShown(std::string& shown, std::string_view piece, bool isUtf8) {
    const auto lead = static_cast<unsigned char>(piece[0]);
    if (isUtf8 && lead >= 0x80 && IsInvisible(CodePointOf(piece))) {
        AppendEscaped(shown, CodePointOf(piece));
    } else if (isUtf8 && !IsAsciiControl(lead)) {
        shown += piece;
    } else if (lead == '\n') {
        shown += "\\n";
    } else if (lead == '\r') {
        shown += "\\r";
    } else if (lead == '\t') {
        shown += "\\t";
    } else {
        shown += fmt::format("\\x{:02x}", lead);
    }
}

}  // namespace

size_t Utf8SequenceAt(std::string_view text, size_t at) {
    // Reads 0 past the end. That is no continuation byte, so a sequence cut short by the end of
    // the text counts as invalid.
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    const auto follows = [&](size_t i, unsigned least = 0x80, unsigned most = 0xbf) {
        return byte(i) >= least && byte(i) <= most;
    };
    if (at >= text.size()) return 0;
    if (lead < 0x80) return 1;
    // Leads c0 and c1 are left out, as they could only encode ASCII in two bytes.
    if (lead >= 0xc2 && lead <= 0xdf) return follows(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // After e0, a second byte below a0 would be an overlong form; after ed, one above 9f would
        // be a surrogate. So ed a0 80 gives 0.
        const bool second = lead == 0xe0 ? follows(1, 0xa0) : lead == 0xed ? follows(1, 0x80, 0x9f) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // The same for four bytes: f0 needs at least 90 to be no overlong form, and f4 at most 8f
        // to stay within U+10FFFF.
        const bool second = lead == 0xf0 ? follows(1, 0x90) : lead == 0xf4 ? follows(1, 0x80, 0x8f) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

char32_t CodePointOf(std::string_view sequence) {
    // Indexed by the sequence's length, which must be 1 to 4. Nothing is validated here: the
    // sequence must be one that `Utf8SequenceAt` measured. For e2 80 8b the point grows from 2 to
    // 0x80 to 0x200b.
    constexpr std::array<unsigned, 5> kLeadBits{0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits.at(sequence.size());
    for (const char c : sequence.substr(1)) point = (point << 6) | (static_cast<unsigned char>(c) & 0x3f);
    return point;
}

bool IsInvisible(char32_t point) {
    return std::ranges::any_of(kInvisible,
                               [point](const auto& range) { return point >= range.first && point <= range.second; });
}

std::string Printable(std::string text) {
    // Plain ASCII, the usual case, is returned unchanged. Bytes from 0x80 up fail this test
    // whether `char` is signed or not.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c < '\x7f'; })) return text;
    std::string shown;
    shown.reserve(text.size() + text.size() / 4);
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceAt(text, at);
        const std::string_view piece = std::string_view(text).substr(at, std::max<size_t>(length, 1));
        AppendShown(shown, piece, length > 0);
        at += piece.size();
    }
    return shown;
}

bool HoldsInvisible(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::max<size_t>(Utf8SequenceAt(text, at), 1);
        // ASCII controls and stray bytes do not count here, though `WithoutInvisible` removes
        // both.
        if (length > 1 && IsInvisible(CodePointOf(text.substr(at, length)))) return true;
        at += length;
    }
    return false;
}

std::string WithoutInvisible(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceAt(text, at);
        const std::string_view piece = text.substr(at, std::max<size_t>(length, 1));
        // Line breaks and tabs go too, with nothing in their place: "a", a tab and "b" become
        // "ab".
        const bool isShown = length == 1 ? !IsAsciiControl(piece[0]) : length > 1 && !IsInvisible(CodePointOf(piece));
        if (isShown) kept += piece;
        at += piece.size();
    }
    return kept;
}

}  // namespace platform
