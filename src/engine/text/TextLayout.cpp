#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

/// Keeps a text in a box of exactly its own measured size from breaking through rounding.
constexpr float kTolerance = 0.05f;
constexpr int kBalanceRounds = 6;
/// Added to each space, in ems. The font's own is so narrow that outlined words would run together.
constexpr float kWordSpacing = 0.04f;
/// Added on both sides of the point in 2.5 or the colon in 4:30, for the same reason.
constexpr float kSeparatorSpacing = 0.04f;

/// Closing marks, small kana, the long vowel mark and repetition marks, which belong to what comes before them.
constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;%)]}…»‼⁇⁈⁉、。，．！？：；％）］｝〕〉》」』】〙〗〟｠”’・ー～〜゠々〻ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
/// Opening marks, which belong to what comes after them.
constexpr std::u32string_view kNeverEndsLine = U"([{«（［｛〔〈《「『【〘〖〝｟“‘｢";
/// The ends of sentences and clauses in Chinese and Japanese, and of quotes. A centred text reads best when its lines
/// end there.
constexpr std::u32string_view kPauses = U"、。，．！？：；」』）";
/// How far into a line a pause must lie to end it, as a share of the line. A shorter line looks like a stray word.
constexpr float kPauseReach = 0.3f;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

/// Full-width letters and digits, which make words and numbers as their narrow forms do.
bool IsWideLetterOrDigit(char32_t code) {
    return (code >= 0xFF10 && code <= 0xFF19) || (code >= 0xFF21 && code <= 0xFF3A) ||
           (code >= 0xFF41 && code <= 0xFF5A);
}

/// Chinese and Japanese are written without spaces and break between characters. Korean breaks at its spaces.
bool IsIdeographic(char32_t code) {
    const bool wide = code >= 0xFF00 && code <= 0xFFEF && !IsWideLetterOrDigit(code);
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || wide;
}

/// A word written in katakana, such as a borrowed name, is kept whole like a word in spaces. The middle dot between
/// two such words is not part of either.
bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FF && code != U'・') || (code >= 0x31F0 && code <= 0x31FF) ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

/// How a text may be broken.
struct Rules {
    bool cutsWords = false;      ///< A word wider than a line is broken inside where its script allows.
    bool prefersPauses = false;  ///< A line ends at its last pause rather than at its last break.
};

enum class LineStart : std::uint8_t {
    Never,
    InsideWord,  ///< Only when the word is wider than a line.
    Allowed,
};

/// Whether a line may begin with `code` when `before` ends the one above.
LineStart BreakBetween(char32_t before, char32_t code) {
    if (IsSpace(code) || kNeverStartsLine.find(code) != std::u32string_view::npos) return LineStart::Never;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return LineStart::Never;
    if (IsKatakana(before) && IsKatakana(code)) return LineStart::InsideWord;
    const bool afterHyphen = before == U'-' && code > U'9';
    const bool allowed = IsSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(code);
    return allowed ? LineStart::Allowed : LineStart::Never;
}

bool SeparatesDigits(const std::vector<RichText::Character>& characters, std::size_t i) {
    const auto isDigit = [&](std::size_t at) { return characters[at].code >= U'0' && characters[at].code <= U'9'; };
    const char32_t code = characters[i].code;
    return (code == U'.' || code == U',' || code == U':') && i > 0 && i + 1 < characters.size() && isDigit(i - 1) &&
           isDigit(i + 1);
}

/// Measures a text once, in ems, and then breaks it at any size.
class LineBreaker {
public:
    LineBreaker(const RichText& text, Typeface& typeface, const TextLayout::Request& request)
        : characters(text.characters), request(request) {
        char32_t lastGlyph = 0;
        bool afterOpening = false;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const RichText::Character& character = characters[i];
            const bool glyph = character.sprite < 0 && character.code != U'\n';
            Measure& measure = measures.emplace_back();
            if (character.sprite >= 0) measure.advance = TextLayout::kPictureSize * character.scale;
            if (glyph) measure.advance = typeface.Advance(character.code) * character.scale;
            if (character.code == U' ') measure.advance += kWordSpacing * character.scale;
            const bool kerns = glyph && !IsSpace(character.code);
            if (kerns && lastGlyph) measure.kerning = typeface.Kerning(lastGlyph, character.code) * character.scale;
            if (SeparatesDigits(characters, i)) {
                measure.kerning = kSeparatorSpacing * character.scale;
                measure.advance += measure.kerning;
            }
            if (i > 0 && !afterOpening) measure.lineStart = BreakBetween(characters[i - 1].code, character.code);
            measure.afterPause = measure.lineStart == LineStart::Allowed &&
                                 kPauses.find(characters[i - 1].code) != std::u32string_view::npos;
            if (!IsSpace(character.code)) afterOpening = character.code == U'«';
            lastGlyph = kerns ? character.code : 0;
        }
    }

    /// A word cut under `Rules::cutsWords` still fits.
    TextLayout Break(float fontSize, Rules rules) const { return Break(fontSize, request.width, rules); }

    /// The same number of lines in the least width, with as many of them ending at a pause.
    TextLayout Balance(TextLayout layout, Rules rules) const {
        float tooNarrow = 0;
        for (int round = 0; round < kBalanceRounds; ++round) {
            const float width = (tooNarrow + layout.width) / 2;
            TextLayout attempt = Break(layout.fontSize, width, rules);
            if (attempt.overflows || attempt.lines.size() > layout.lines.size() ||
                PausesAtLineEnds(attempt) < PausesAtLineEnds(layout)) {
                tooNarrow = width;
            } else {
                layout = std::move(attempt);
            }
        }
        return layout;
    }

    int PausesAtLineEnds(const TextLayout& layout) const {
        const auto afterPause = [this](const TextLayout::Line& line) { return measures[line.begin].afterPause; };
        return static_cast<int>(std::ranges::count_if(layout.lines, afterPause));
    }

private:
    TextLayout Break(float fontSize, float width, Rules rules) const {
        TextLayout layout{.fontSize = fontSize, .pens = std::vector<float>(characters.size())};
        for (std::size_t next = 0; next < characters.size();) next = AddLine(layout, next, width, rules);

        // The gap above the first line and below the last may stick out of the box.
        const float inkHeight = layout.height - (request.lineHeight - 1) * fontSize;
        layout.overflows |= width > 0 && layout.width > width + kTolerance;
        layout.overflows |= request.height > 0 && inkHeight > request.height + kTolerance;
        return layout;
    }

    struct Measure {
        float advance = 0;
        float kerning = 0;
        LineStart lineStart = LineStart::Never;
        bool afterPause = false;
    };

    /// Returns where the next line begins.
    std::size_t AddLine(TextLayout& layout, std::size_t begin, float width, Rules rules) const {
        const float margin = request.margin * layout.fontSize;
        const float limit =
            request.wrap && width > 0 ? width - margin + kTolerance : std::numeric_limits<float>::infinity();
        float pen = margin;
        std::size_t lastBreak = begin;
        std::size_t lastCut = begin;
        std::size_t lastPause = begin;
        std::size_t end = begin;
        for (; end < characters.size() && characters[end].code != U'\n'; ++end) {
            const Measure& measure = measures[end];
            if (measure.lineStart == LineStart::Allowed) lastBreak = end;
            if (measure.lineStart != LineStart::Never) lastCut = end;
            if (end > begin) pen += measure.kerning * layout.fontSize;
            layout.pens[end] = pen;
            if (measure.afterPause && pen >= kPauseReach * limit) lastPause = end;
            pen += measure.advance * layout.fontSize;
            if (pen <= limit || end == begin || IsSpace(characters[end].code)) continue;

            // A word cut in two counts as not fitting, so that shrinking is tried first.
            if (lastBreak == begin && rules.cutsWords) lastBreak = lastCut;
            if (lastPause > begin && rules.prefersPauses) lastBreak = lastPause;
            layout.overflows |= lastBreak == begin;
            end = lastBreak == begin ? end : lastBreak;
            CloseLine(layout, begin, end);
            return end;
        }
        CloseLine(layout, begin, end);
        return end + 1;
    }

    void CloseLine(TextLayout& layout, std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(characters[end - 1].code)) --end;
        float scale = end > begin ? 0 : 1;
        for (std::size_t i = begin; i < end; ++i) scale = std::max(scale, characters[i].scale);
        const float em = layout.fontSize * scale;

        TextLayout::Line line{begin, end};
        if (end > begin)
            line.width = layout.pens[end - 1] + (measures[end - 1].advance + request.margin) * layout.fontSize;
        line.baseline = layout.height + (request.lineHeight / 2 + TextLayout::kMiddle) * em;
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
        layout.height += request.lineHeight * em;
    }

    const std::vector<RichText::Character>& characters;
    const TextLayout::Request& request;
    std::vector<Measure> measures;
};

TextLayout LargestThatFits(const LineBreaker& breaker, const TextLayout::Request& request) {
    TextLayout layout = breaker.Break(request.fontSize, {});
    if (!layout.overflows || request.minFontSize >= request.fontSize) return layout;

    // Whole sizes only, so that shrunken texts share their glyphs.
    layout = breaker.Break(request.minFontSize, {});
    float tooLarge = request.fontSize;
    while (!layout.overflows && tooLarge - layout.fontSize > 1) {
        const float size = std::ceil((layout.fontSize + tooLarge - 1) / 2);
        if (size <= layout.fontSize) break;
        TextLayout attempt = breaker.Break(size, {});
        if (attempt.overflows) {
            tooLarge = size;
        } else {
            layout = std::move(attempt);
        }
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Make(const RichText& text, Typeface& typeface, const Request& request) {
    const LineBreaker breaker(text, typeface, request);
    TextLayout layout = LargestThatFits(breaker, request);
    // Only a word wider than a line at the least size is broken inside.
    Rules rules{.cutsWords = layout.overflows};
    if (rules.cutsWords) layout = breaker.Break(layout.fontSize, rules);
    const bool isWrapped = request.wrap && request.width > 0 && layout.lines.size() > 1 && !layout.overflows;
    if (!request.balance || !isWrapped) return layout;

    // Ending lines at pauses is worth no extra line.
    TextLayout phrased = breaker.Break(layout.fontSize, {.cutsWords = rules.cutsWords, .prefersPauses = true});
    if (!phrased.overflows && phrased.lines.size() == layout.lines.size()) {
        layout = std::move(phrased);
        rules.prefersPauses = true;
    }
    return breaker.Balance(std::move(layout), rules);
}

}  // namespace engine
