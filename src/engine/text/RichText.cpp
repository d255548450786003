/*
 * Resolves markup into a flat list in which each character carries its own scale and colour, so
 * that later steps need no tags. The parser reads from front to back, with one stack of open
 * scales and one of open colours, and stamps the tops of both on what it appends. Plain text
 * bypasses the parser and keeps the defaults.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Unicode's object replacement character. It only holds the picture's place; `sprite` is what
// tells a picture from a glyph.
constexpr char32_t kPicture = 0xFFFC;
constexpr float kLeastScale = 0.1f;
constexpr float kMostScale = 8;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The whole of `digits` must be a number: "12px", an empty string and a value beyond 32 bits are
// all refused.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

/// Keeps the open tags while it reads.
class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                // Only the `<` of a refused tag is taken, and reading resumes right after it. In
                // "a < b <size=48>" the first `<` is thus text, yet the tag behind it still works.
                Append(TakeCharacter(markup));
            }
        }
        return std::move(text);
    }

private:
    RichText::Character& Append(char32_t code) {
        return text.characters.emplace_back(RichText::Character{code, scales.back(), colors.back()});
    }

    // A false return means that nothing was appended or opened, so the caller can treat the `<` as
    // text.
    bool ApplyTag(std::string_view tag) {
        if (TakePrefix(tag, "color=#")) return OpenColor(tag);
        if (TakePrefix(tag, "size=")) return OpenSize(tag);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (!TakePrefix(tag, "sprite=")) return false;
        // The index is taken before the name is added, so it is the place the name is about to
        // get.
        Append(kPicture).sprite = static_cast<int>(text.sprites.size());
        text.sprites.emplace_back(tag);
        return true;
    }

    bool OpenColor(std::string_view digits) {
        const auto number = ParseNumber(digits, 16);
        if (!number || (digits.size() != 6 && digits.size() != 8)) return false;
        // Six digits gain a full alpha: ff8000 becomes 0xFF8000FF.
        colors.emplace_back(digits.size() == 6 ? *number << 8 | 0xFF : *number);
        return true;
    }

    bool OpenSize(std::string_view digits) {
        const bool percent = digits.ends_with('%');
        const auto number = ParseNumber(digits.substr(0, digits.size() - percent), 10);
        if (!number) return false;
        // With a font size of 32, "48" gives 1.5 and "80%" gives 0.8. Nested sizes do not
        // multiply, since each is measured against the text's font size.
        scales.push_back(std::clamp(static_cast<float>(*number) / (percent ? 100 : fontSize), kLeastScale, kMostScale));
        return true;
    }

    static bool Close(auto& open) {
        // The bottom entry stays, because `Append` reads `back()`. A stray closing tag is
        // swallowed without effect.
        if (open.size() > 1) open.pop_back();
        return true;
    }

    float fontSize;
    RichText text;
    std::vector<std::optional<std::uint32_t>> colors{std::nullopt};
    std::vector<float> scales{1};
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser(fontSize).Read(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    while (!text.empty()) plain.characters.push_back({TakeCharacter(text)});
    return plain;
}

std::string RichText::Words() const {
    std::u32string words;
    for (const Character& character : characters) {
        if (character.sprite < 0) words += character.code;
    }
    return EncodeUtf8(words);
}

}  // namespace engine
