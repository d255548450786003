/*
 * Spells a secret in the forms a server may echo and looks for what is left of it in a line of
 * log. The encoders build new strings byte by byte and keep no state. Shows goes the other way: it
 * takes marks, cuts and escaped line breaks out of a copy of the line, searches that text in lower
 * case, then decodes its stretches of base64 and searches the bytes. Both searches end in
 * HoldsRunOf, so one threshold decides what counts as shown.
 */
#include "SecretForms.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <vector>

namespace support {
namespace {

// A secret shorter than this holds no such run, so Shows answers false for it.
constexpr size_t kShownRun = 6;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Changes ASCII letters only, whatever the locale; the bytes of UTF-8 sequences pass through as
// they are.
std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The search goes on behind the inserted text, so a replacement that holds the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Folds the URL-safe alphabet into the standard one, so one decoder reads both. Padding has no
// value here, which makes '=' end a run in Shows.
std::optional<unsigned> SextetOf(char c) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? std::nullopt : std::optional<unsigned>(at);
}

/// The bytes that a run of base64 characters spells, read from its first character on.
std::string Decoded(std::string_view run) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char c : run) {
        // Older bits fall off the top of the word, which does no harm, as only the lowest ones are
        // still to be read. "TW" gives 19 and 22, so 19 * 64 + 22 = 1238; of these 12 bits the
        // upper eight are 77, 'M', and four stay held. Bits left at the end that fill no byte are
        // dropped.
        bits = (bits << 6) | SextetOf(c).value_or(0);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xff);
        }
    }
    return bytes;
}

// Slides a window over the secret and stops at the first hit. It compares bytes exactly, so a
// caller that wants to ignore case must fold both sides.
bool HoldsRunOf(std::string_view text, std::string_view secret) {
    for (size_t at = 0; at + kShownRun <= secret.size(); ++at) {
        if (text.find(secret.substr(at, kShownRun)) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::string Base64(std::string_view bytes, bool isUrlSafe) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        unsigned group = 0;
        for (size_t i = 0; i < 3; ++i) {
            group = (group << 8) | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        }
        // A group of n bytes fills n + 1 characters and the rest is padding: a lone "M" becomes
        // "TQ==".
        const size_t shown = std::min<size_t>(bytes.size() - at, 3) + 1;
        for (size_t i = 0; i < 4; ++i) text += i < shown ? kAlphabet[(group >> (18 - 6 * i)) & 0x3f] : '=';
    }
    if (isUrlSafe) {
        for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Works on bytes and not on code points, so a letter of two bytes in UTF-8 becomes two escapes.
std::string JsonEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += fmt::format("\\u{:04X}", static_cast<unsigned char>(c));
    return escaped;
}

std::string PercentEncoded(std::string_view text, bool isLowerCase) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += isLowerCase ? fmt::format("%{:02x}", byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

bool Shows(std::string_view line, std::string_view secret) {
    std::string text(line);
    // An excerpt may end in the first letters of a mark.
    constexpr std::string_view kMark = "[secret]";
    constexpr std::string_view kCut = "\u2026";
    if (text.ends_with(kCut)) text.resize(text.size() - kCut.size());
    // A line cut to "[sec" loses these four characters, as their letters would otherwise be
    // searched as text and as base64. A whole mark ends in ']' and is left for the replacement
    // below.
    for (size_t length = kMark.size() - 1; length > 0; --length) {
        if (text.ends_with(kMark.substr(0, length))) {
            text.resize(text.size() - length);
            break;
        }
    }
    // The bar is in neither base64 alphabet, so the pieces on both sides of a mark do not join
    // into a run that the line never showed.
    ReplaceAll(text, kMark, "|");
    // These are escapes of two characters, a backslash and a letter. They have to go before the
    // split into runs: the backslash would end a run, and the letter would count as base64 at the
    // start of the next.
    for (const std::string_view breaks : {"\\r", "\\n", "\\t"}) ReplaceAll(text, breaks, "");
    if (HoldsRunOf(LowerCase(text), LowerCase(std::string(secret)))) return true;
    std::vector<std::string> runs{""};
    for (const char c : text) {
        if (SextetOf(c)) {
            runs.back() += c;
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    }
    // Text before the base64 may belong to the same run and shift its groups of four: after
    // "path/", five characters, the start at 1 lines up. Further starts would only repeat these
    // four, less some leading bytes. The runs keep their case, since it carries value in base64.
    for (const std::string& run : runs) {
        for (size_t start = 0; start < 4 && start < run.size(); ++start) {
            if (HoldsRunOf(Decoded(std::string_view(run).substr(start)), secret)) return true;
        }
    }
    return false;
}

std::vector<std::string> ForgedForms(std::string_view secret) {
    constexpr size_t kStart = 12;
    const std::string_view start = secret.substr(0, kStart);
    // Hands each byte on as unsigned, so one above 0x7f prints as two hex digits and is a valid
    // argument for the character tests of the C library.
    const auto each = [](std::string_view text, auto&& form) {
        std::string formed;
        for (const char c : text) formed += form(static_cast<unsigned char>(c));
        return formed;
    };
    const auto rot13 = [](unsigned char c) {
        if (std::isalpha(c) == 0) return std::string(1, static_cast<char>(c));
        const char base = std::islower(c) != 0 ? 'a' : 'A';
        return std::string(1, static_cast<char>(base + (c - base + 13) % 26));
    };
    const auto fullWidth = [](unsigned char c) {
        if (c < '!' || c > '~') return std::string(1, static_cast<char>(c));
        // U+FF01 to U+FF5E mirror '!' to '~', and each takes three bytes in UTF-8, the first of them EF.
        const unsigned point = 0xff01 + (c - '!');
        // 'A' lies 32 after '!', which makes U+FF21 and the bytes EF BC A1.
        return std::string{'\xef', static_cast<char>(0x80 | ((point >> 6) & 0x3f)),
                           static_cast<char>(0x80 | (point & 0x3f))};
    };
    // Puts the mark after every byte of the whole secret, the last one included.
    const auto interleaved = [&](std::string_view mark) {
        return each(secret,
                    [mark](unsigned char c) { return std::string(1, static_cast<char>(c)) + std::string(mark); });
    };
    std::string colons = each(start, [](unsigned char c) { return fmt::format("{:02x}:", c); });
    // Drops the colon after the last byte; an empty secret has none, and pop_back needs a
    // character.
    if (!colons.empty()) colons.pop_back();
    return {
        each(secret, [](unsigned char c) { return fmt::format("{:02x}", c); }),
        each(secret, [](unsigned char c) { return fmt::format("{:02X}", c); }),
        std::string(secret.rbegin(), secret.rend()),
        each(secret, rot13),
        each(start, [](unsigned char c) { return fmt::format("\\x{:02x}", c); }),
        colons,
        each(start, fullWidth),
        each(start, [](unsigned char c) { return fmt::format("&#{};", c); }),
        interleaved("\xcd\x8f"),
        interleaved("\xef\xb8\x8f"),
    };
}

}  // namespace support
