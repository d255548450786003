#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its markup resolved. The tags are `<color=#rrggbb>` (or `#rrggbbaa`), `<size=48>`, `<size=80%>`, their
/// closing forms, and `<sprite=ui/icons/coin>`. Anything else that starts with `<` is ordinary text.
struct RichText {
    struct Character {
        char32_t code = 0;
        float scale = 1;                     ///< Of the text's font size.
        std::optional<std::uint32_t> color;  ///< 0xRRGGBBAA, in place of the text's own colour.
        int sprite = -1;                     ///< An index into `sprites`, for a picture in place of a glyph.
    };

    std::vector<Character> characters;
    std::vector<std::string> sprites;

    /// `fontSize` is what a size in pixels is measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    /// A text in which nothing counts as a tag, such as one the player typed.
    static RichText Plain(std::string_view text);

    /// The words alone, without tags and pictures.
    std::string Words() const;
};

}  // namespace engine
