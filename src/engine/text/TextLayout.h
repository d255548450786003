#pragma once

#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

namespace engine {

/// A text broken into lines, at the largest size at which it fits its box.
struct TextLayout {
    /// The side of the square that an inline picture takes, in ems.
    static constexpr float kPictureSize = 1.2f;
    /// How far the middle of a capital letter lies above the baseline, in ems. Lines are centred on it.
    static constexpr float kMiddle = 0.36f;

    struct Request {
        float fontSize = 40;
        float minFontSize = 40;
        float width = 0;   ///< 0 for no limit.
        float height = 0;  ///< 0 for no limit.
        bool wrap = true;
        bool balance = false;     ///< Evens out wrapped lines, so that no short last line hangs under a full one.
        float lineHeight = 1.2f;  ///< In ems.
        float margin = 0;         ///< Kept free at both ends of a line, for an outline. In ems.
    };

    struct Line {
        std::size_t begin = 0;  ///< The characters of the line, without the spaces at its end.
        std::size_t end = 0;
        float width = 0;     ///< With the margins, and the hyphen if there is one.
        float baseline = 0;  ///< Down from the top of the text.
        /// Where a hyphen starts, when a word too wide for any line is cut at the line's end; below 0 for none.
        float hyphenPen = -1;
    };

    float fontSize = 0;
    float width = 0;
    float height = 0;
    bool overflows = false;  ///< It does not fit even at the least size.
    std::vector<Line> lines;
    std::vector<float> pens;  ///< For each character, how far into its line it starts.

    static TextLayout Make(const RichText& text, Typeface& typeface, const Request& request);
};

}  // namespace engine
