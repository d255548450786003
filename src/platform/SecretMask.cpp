#include "platform/SecretMask.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "platform/Printable.h"

namespace platform {
namespace {

// Deep enough for JSON inside JSON inside an address; each round only shortens the view.
constexpr int kMostDecodings = 3;
constexpr size_t kBase64GroupBytes = 3;
constexpr size_t kBase64CharBits = 6;
constexpr size_t kByteBits = 8;
// What a secret and each of its runs cost beyond their characters: their entries and their places in the indexes.
constexpr size_t kEntryOverhead = 64;
constexpr size_t kPatternOverhead = 64;

/// A text as matching sees it. Byte i came from the span [from[i], to[i]) of the original text.
struct View {
    std::string text;
    std::vector<std::uint32_t> from;
    std::vector<std::uint32_t> to;

    void Add(char c, std::uint32_t begin, std::uint32_t end) {
        text += c;
        from.push_back(begin);
        to.push_back(end);
    }
    void Reserve(size_t size) {
        text.reserve(size);
        from.reserve(size);
        to.reserve(size);
    }
};

View Identity(std::string_view text) {
    View view;
    view.Reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        view.Add(text[at], static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + 1));
    }
    return view;
}

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

/// The number that `digits` hex digits at `at` spell, if they all are hex digits.
std::optional<unsigned> HexAt(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    unsigned value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const std::optional<unsigned> digit = HexDigit(text[at + i]);
        if (!digit) return std::nullopt;
        value = (value << 4) | *digit;
    }
    return value;
}

std::string Utf8Of(char32_t point) {
    std::string bytes;
    if (point < 0x80) {
        bytes += static_cast<char>(point);
    } else if (point < 0x800) {
        bytes += static_cast<char>(0xc0 | (point >> 6));
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        bytes += static_cast<char>(0xe0 | (point >> 12));
        bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    } else {
        bytes += static_cast<char>(0xf0 | (point >> 18));
        bytes += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
        bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    }
    return bytes;
}

struct Decoded {
    std::string bytes;
    size_t used = 0;
};

/// A JSON \uXXXX escape at `at`, with the second half of a surrogate pair; lone surrogates are not decoded.
std::optional<Decoded> UnicodeEscapeAt(std::string_view text, size_t at) {
    constexpr size_t kEscape = 6;
    const std::optional<unsigned> first = text.substr(at, 2) == "\\u" ? HexAt(text, at + 2, 4) : std::nullopt;
    if (!first) return std::nullopt;
    const bool isHigh = *first >= 0xd800 && *first < 0xdc00;
    if (!isHigh) {
        if (*first >= 0xdc00 && *first < 0xe000) return std::nullopt;
        return Decoded{Utf8Of(*first), kEscape};
    }
    const std::optional<unsigned> second =
        text.substr(at + kEscape, 2) == "\\u" ? HexAt(text, at + kEscape + 2, 4) : std::nullopt;
    if (!second || *second < 0xdc00 || *second >= 0xe000) return std::nullopt;
    const char32_t point = 0x10000 + ((*first - 0xd800) << 10) + (*second - 0xdc00);
    return Decoded{Utf8Of(point), 2 * kEscape};
}

/// The escape that starts at `at`, as JSON or an address writes one, decoded.
std::optional<Decoded> EscapeAt(std::string_view text, size_t at) {
    if (text[at] == '%') {
        const std::optional<unsigned> byte = HexAt(text, at + 1, 2);
        if (byte) return Decoded{std::string(1, static_cast<char>(*byte)), 3};
        return std::nullopt;
    }
    if (text[at] != '\\' || at + 1 >= text.size()) return std::nullopt;
    constexpr std::string_view kNamed = "\"\\/bfnrt";
    constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    const size_t named = kNamed.find(text[at + 1]);
    if (named != std::string_view::npos) return Decoded{std::string(1, kMeant[named]), 2};
    return UnicodeEscapeAt(text, at);
}

/// One round of decoding; false when nothing in the view was an escape.
bool DecodeOnce(View& view) {
    View decoded;
    decoded.Reserve(view.text.size());
    bool changed = false;
    for (size_t at = 0; at < view.text.size();) {
        const std::optional<Decoded> escape = EscapeAt(view.text, at);
        if (!escape) {
            decoded.Add(view.text[at], view.from[at], view.to[at]);
            ++at;
            continue;
        }
        const size_t last = at + escape->used - 1;
        for (const char c : escape->bytes) decoded.Add(c, view.from[at], view.to[last]);
        at += escape->used;
        changed = true;
    }
    view = std::move(decoded);
    return changed;
}

/// The characters beyond ASCII that a line may carry inside a secret without changing how it reads: every space of
/// Unicode, the combining grapheme joiner and the variation selectors. Zero-width spaces and joiners are among the
/// invisible characters.
constexpr std::array<std::pair<char32_t, char32_t>, 10> kUnseen{{
    {0xa0, 0xa0},
    {0x34f, 0x34f},
    {0x1680, 0x1680},
    {0x180b, 0x180f},
    {0x2000, 0x200a},
    {0x202f, 0x202f},
    {0x205f, 0x205f},
    {0x3000, 0x3000},
    {0xfe00, 0xfe0f},
    {0xe0100, 0xe01ef},
}};

bool IsUnseen(char32_t point) {
    return IsInvisible(point) || std::ranges::any_of(kUnseen, [point](const auto& range) {
               return point >= range.first && point <= range.second;
           });
}

/// Drops what cannot be seen and folds what only looks different: case, and the two letters in which the base64
/// alphabets differ.
View Folded(const View& view) {
    View folded;
    folded.Reserve(view.text.size());
    const std::string_view text = view.text;
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::max<size_t>(Utf8SequenceAt(text, at), 1);
        const auto lead = static_cast<unsigned char>(text[at]);
        const bool isHidden =
            length == 1 ? lead <= ' ' || lead == 0x7f : IsUnseen(CodePointOf(text.substr(at, length)));
        if (!isHidden) {
            for (size_t i = at; i < at + length; ++i) {
                char c = text[i];
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                if (c == '-') c = '+';
                if (c == '_') c = '/';
                folded.Add(c, view.from[i], view.to[i]);
            }
        }
        at += length;
    }
    return folded;
}

/// Hands `search` the text as it stands and after each round of decoding, folded. Each must be searched: a secret may
/// follow a backslash or a percent sign that only looks like the start of an escape, and decoding it would take the
/// secret's first letter.
template <class Search>
void SearchEachView(std::string_view text, const Search& search) {
    View view = Identity(text);
    search(Folded(view));
    for (int round = 0; round < kMostDecodings && DecodeOnce(view); ++round) search(Folded(view));
}

std::uint64_t HeadOf(std::string_view text) {
    std::uint64_t head = 0;
    for (size_t i = 0; i < SecretMask::kShortestSecret; ++i) head = (head << 8) | static_cast<unsigned char>(text[i]);
    return head;
}

// A polynomial hash, taken modulo 2^64; runs that hash alike are told apart by their text.
constexpr std::uint64_t kHashBase = 1'000'003;

std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 0;
    for (const char c : text) hash = hash * kHashBase + static_cast<unsigned char>(c);
    return hash;
}

/// The hashes of every start of a text, so that any part's hash takes two steps.
class PrefixHashes {
public:
    explicit PrefixHashes(std::string_view text) : prefixes(text.size() + 1), powers(text.size() + 1, 1) {
        for (size_t i = 0; i < text.size(); ++i) {
            prefixes[i + 1] = prefixes[i] * kHashBase + static_cast<unsigned char>(text[i]);
            powers[i + 1] = powers[i] * kHashBase;
        }
    }
    std::uint64_t Of(size_t begin, size_t size) const {
        return prefixes[begin + size] - prefixes[begin] * powers[size];
    }

private:
    std::vector<std::uint64_t> prefixes;
    std::vector<std::uint64_t> powers;
};

bool IsFoldedBase64(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

/// The base64 characters that `secret` alone decides when it starts `offset` bytes into a group of three, folded.
std::string Base64Run(std::string_view secret, size_t offset) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes(offset, '\0');
    bytes += secret;
    bytes.resize(bytes.size() + kBase64GroupBytes - 1, '\0');
    const size_t first = (offset * kByteBits + kBase64CharBits - 1) / kBase64CharBits;
    const size_t end = (offset + secret.size()) * kByteBits / kBase64CharBits;
    std::string run;
    for (size_t index = first; index < end; ++index) {
        const size_t bit = index * kBase64CharBits;
        const auto high = static_cast<unsigned char>(bytes[bit / kByteBits]);
        const auto low = static_cast<unsigned char>(bytes[bit / kByteBits + 1]);
        const unsigned pair = (high << kByteBits) | low;
        run += kAlphabet[(pair >> (2 * kByteBits - kBase64CharBits - bit % kByteBits)) & 0x3f];
    }
    return run;
}

}  // namespace

bool SecretMask::Add(std::string_view secret) {
    if (secret.size() < kShortestSecret) return false;
    if (!secrets.emplace(secret).second) return true;
    bytes += secret.size() + kEntryOverhead;
    AddPattern(Folded(Identity(secret)).text, false);
    for (size_t offset = 0; offset < kBase64GroupBytes; ++offset) AddPattern(Base64Run(secret, offset), true);
    return true;
}

void SecretMask::AddPattern(std::string_view folded, bool isBase64) {
    if (folded.size() < kShortestSecret) return;
    const auto index = static_cast<std::uint32_t>(patterns.size());
    patterns.push_back({static_cast<std::uint32_t>(runs.size()), static_cast<std::uint32_t>(folded.size()), isBase64});
    runs += folded;
    std::vector<std::uint32_t>& lengths = lengthsByHead[HeadOf(folded)];
    if (std::ranges::find(lengths, folded.size()) == lengths.end())
        lengths.push_back(static_cast<std::uint32_t>(folded.size()));
    byHash[HashOf(folded)].push_back(index);
    bytes += folded.size() + kPatternOverhead;
}

std::vector<SecretMask::Match> SecretMask::MatchesIn(std::string_view view) const {
    std::vector<Match> matches;
    const PrefixHashes hashes(view);
    for (size_t at = 0; at + kShortestSecret <= view.size(); ++at) {
        const auto lengths = lengthsByHead.find(HeadOf(view.substr(at)));
        if (lengths == lengthsByHead.end()) continue;
        for (const std::uint32_t length : lengths->second) {
            if (at + length > view.size()) continue;
            const auto candidates = byHash.find(hashes.Of(at, length));
            if (candidates == byHash.end()) continue;
            for (const std::uint32_t index : candidates->second) {
                const Pattern& pattern = patterns[index];
                const std::string_view run = std::string_view(runs).substr(pattern.begin, pattern.size);
                if (view.substr(at, length) != run) continue;
                Match match{at, at + length};
                // The characters at either end also hold a few bits of the secret.
                if (pattern.isBase64 && match.begin > 0 && IsFoldedBase64(view[match.begin - 1])) --match.begin;
                if (pattern.isBase64 && match.end < view.size() && IsFoldedBase64(view[match.end])) ++match.end;
                matches.push_back(match);
            }
        }
    }
    return matches;
}

std::vector<SecretMask::Match> SecretMask::SpansIn(std::string_view text) const {
    std::vector<Match> spans;
    if (patterns.empty() || text.size() < kShortestSecret) return spans;
    SearchEachView(text, [&](const View& view) {
        for (const Match& match : MatchesIn(view.text))
            spans.push_back({view.from[match.begin], view.to[match.end - 1]});
    });
    return spans;
}

bool SecretMask::Holds(std::string_view text) const {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return !patterns.empty();
    return !SpansIn(text).empty();
}

std::string SecretMask::Hidden(std::string_view text, std::string_view shown) const {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        return patterns.empty() ? std::string(text) : std::string(shown);
    std::vector<Match> spans = SpansIn(text);
    if (spans.empty()) return std::string(text);
    std::ranges::sort(spans, {}, &Match::begin);
    std::string hidden;
    size_t copied = 0;
    for (size_t i = 0; i < spans.size();) {
        const size_t begin = spans[i].begin;
        size_t end = spans[i].end;
        for (++i; i < spans.size() && spans[i].begin < end; ++i) end = std::max(end, spans[i].end);
        hidden.append(text.substr(copied, begin - copied)).append(shown);
        copied = end;
    }
    return hidden.append(text.substr(copied));
}

}  // namespace platform
