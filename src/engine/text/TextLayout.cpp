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
/// The ends of sentences and clauses in Chinese and Japanese, and of quotes.
constexpr std::u32string_view kPauses = U"、。，．！？：；」』）";
/// How much uneven lines cost in a centred Chinese or Japanese text, against where they break. Lines a quarter longer
/// and shorter than the mean cost 3 more than even ones.
constexpr float kUnevenness = 24;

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

/// Letters of the scripts that write a cut word with a hyphen: Latin, Greek and Cyrillic, Vietnamese included.
bool IsAlphabetic(char32_t code) {
    const bool ascii = (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    const bool latin = code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
    return ascii || latin || (code >= 0x370 && code <= 0x52F) || (code >= 0x1E00 && code <= 0x1EFF);
}

/// A word written in katakana, such as a borrowed name, is kept whole like a word in spaces. The middle dot between
/// two such words is not part of either.
bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FF && code != U'・') || (code >= 0x31F0 && code <= 0x31FF) ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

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

enum class Script : std::uint8_t { Hiragana, Katakana, Kanji, Other };

Script ScriptOf(char32_t code) {
    if (code >= 0x3041 && code <= 0x309F) return Script::Hiragana;
    if (IsKatakana(code)) return Script::Katakana;
    const bool kanji = (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
                       (code >= 0xF900 && code <= 0xFAFF) || code == U'々';
    return kanji ? Script::Kanji : Script::Other;
}

bool IsPolitePrefix(char32_t prefix, char32_t word) {
    return (prefix == U'お' || prefix == U'ご') && ScriptOf(word) == Script::Kanji;
}

/// How badly a line that begins with `code`, between `before` and `next`, reads: from 0 at a pause to 12 inside a
/// word. Without spaces, a change of script mostly marks a new word; hiragana after a word is its ending or particle,
/// a counter belongs to its number, and the polite お or ご begins the word after it.
float BreakCost(char32_t before, char32_t code, char32_t next, LineStart start) {
    if (start == LineStart::InsideWord) return 12;
    if (IsSpace(before) || kPauses.find(before) != std::u32string_view::npos) return 0;
    const Script from = ScriptOf(before);
    const Script to = ScriptOf(code);
    if (IsPolitePrefix(code, next)) return 2;
    const bool afterWord = from == Script::Kanji || from == Script::Katakana;
    const bool afterNumber = (before >= U'0' && before <= U'9') || (before >= U'０' && before <= U'９');
    if ((to == Script::Hiragana && afterWord) || (to != Script::Other && afterNumber)) return 8;
    return from == to || IsPolitePrefix(before, code) ? 6 : 2;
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
        : characters(text.characters), request(request), hyphenAdvance(typeface.Advance(U'-')) {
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
            if (measure.lineStart != LineStart::Never) {
                const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
                measure.breakCost = BreakCost(characters[i - 1].code, character.code, next, measure.lineStart);
            }
            if (!IsSpace(character.code)) afterOpening = character.code == U'«';
            lastGlyph = kerns ? character.code : 0;
        }
    }

    /// With `cutsWords`, a word wider than a line is broken inside where its script allows, and that still fits.
    TextLayout Break(float fontSize, bool cutsWords) const { return Break(fontSize, request.width, cutsWords); }

    /// Evens out the lines of a centred text: the same number of lines in the least width.
    TextLayout Balance(TextLayout layout, bool cutsWords) const {
        if (IsPhrased()) return Phrase(layout, cutsWords);
        float tooNarrow = 0;
        for (int round = 0; round < kBalanceRounds; ++round) {
            const float width = (tooNarrow + layout.width) / 2;
            TextLayout attempt = Break(layout.fontSize, width, cutsWords);
            if (attempt.overflows || attempt.lines.size() > layout.lines.size()) {
                tooNarrow = width;
            } else {
                layout = std::move(attempt);
            }
        }
        return layout;
    }

private:
    struct Measure {
        float advance = 0;
        float kerning = 0;
        LineStart lineStart = LineStart::Never;
        float breakCost = 0;
    };

    /// Chinese and Japanese have no spaces to even lines out at, so where a line breaks is chosen with care.
    bool IsPhrased() const {
        const auto ideographic = [](const RichText::Character& character) { return IsIdeographic(character.code); };
        const auto newLine = [](const RichText::Character& character) { return character.code == U'\n'; };
        return std::ranges::any_of(characters, ideographic) && std::ranges::none_of(characters, newLine);
    }

    /// The breaks, in as many lines as `layout` has, that cost least: the lines' squared widths against the mean
    /// plus what each break costs. Uneven lines and breaks in bad places both cost, so a line ends at a pause rather
    /// than mid-word, and a little unevenness is borne for that.
    TextLayout Phrase(const TextLayout& layout, bool cutsWords) const {
        const std::size_t size = characters.size();
        std::vector<float> sums(size + 1);  // Of advances and kerning, in ems.
        for (std::size_t i = 0; i < size; ++i) sums[i + 1] = sums[i] + measures[i].advance + measures[i].kerning;
        const auto lineWidth = [&](std::size_t begin, std::size_t end) {
            while (end > begin && IsSpace(characters[end - 1].code)) --end;
            return 2 * request.margin + sums[end] - sums[begin] - measures[begin].kerning;
        };

        std::vector<std::size_t> ends;  // Where a line may end, which is where the next one begins.
        for (std::size_t i = 1; i < size; ++i) {
            const LineStart start = measures[i].lineStart;
            if (start == LineStart::Allowed || (cutsWords && start == LineStart::InsideWord)) ends.push_back(i);
        }
        ends.push_back(size);

        // cheapest[lines][e]: the least cost of breaking all before ends[e] into that many lines.
        struct Choice {
            float cost = std::numeric_limits<float>::infinity();
            std::size_t previous = 0;  // Into `ends`, plus one; 0 for the text's start.
        };
        const std::size_t lineCount = layout.lines.size();
        const float room = (request.width + kTolerance) / layout.fontSize;
        const float mean = lineWidth(0, size) / static_cast<float>(lineCount);
        std::vector<std::vector<Choice>> cheapest(lineCount + 1, std::vector<Choice>(ends.size() + 1));
        cheapest[0][0].cost = 0;
        for (std::size_t lines = 1; lines <= lineCount; ++lines) {
            for (std::size_t e = 1; e <= ends.size(); ++e) {
                const std::size_t end = ends[e - 1];
                for (std::size_t b = e; b-- > 0;) {
                    const std::size_t begin = b == 0 ? 0 : ends[b - 1];
                    const float width = lineWidth(begin, end);
                    if (width > room) break;
                    const float breakCost = b == 0 ? 0 : measures[begin].breakCost;
                    const float evenness = kUnevenness * (width / mean) * (width / mean);
                    const float cost = cheapest[lines - 1][b].cost + evenness + breakCost;
                    if (cost < cheapest[lines][e].cost) cheapest[lines][e] = {cost, b};
                }
            }
        }
        if (!std::isfinite(cheapest[lineCount][ends.size()].cost)) return layout;

        std::vector<std::size_t> lineEnds(lineCount);
        for (std::size_t lines = lineCount, e = ends.size(); lines > 0; --lines) {
            lineEnds[lines - 1] = ends[e - 1];
            e = cheapest[lines][e].previous;
        }
        TextLayout phrased{.fontSize = layout.fontSize, .pens = std::vector<float>(size)};
        std::size_t begin = 0;
        for (const std::size_t end : lineEnds) begin = AddLine(phrased, begin, 0, false, end);
        phrased = Finish(std::move(phrased), request.width);
        return phrased.overflows ? layout : phrased;
    }

    TextLayout Break(float fontSize, float width, bool cutsWords) const {
        TextLayout layout{.fontSize = fontSize, .pens = std::vector<float>(characters.size())};
        for (std::size_t next = 0; next < characters.size();) next = AddLine(layout, next, width, cutsWords);
        return Finish(std::move(layout), width);
    }

    TextLayout Finish(TextLayout layout, float width) const {
        // The gap above the first line and below the last may stick out of the box.
        const float inkHeight = layout.height - (request.lineHeight - 1) * layout.fontSize;
        layout.overflows |= width > 0 && layout.width > width + kTolerance;
        layout.overflows |= request.height > 0 && inkHeight > request.height + kTolerance;
        return layout;
    }

    /// Returns where the next line begins. Without a width, the line ends at `stop`, a new line or the text's end.
    std::size_t AddLine(TextLayout& layout, std::size_t begin, float width, bool cutsWords,
                        std::size_t stop = std::u32string::npos) const {
        const float margin = request.margin * layout.fontSize;
        const float limit =
            request.wrap && width > 0 ? width - margin + kTolerance : std::numeric_limits<float>::infinity();
        float pen = margin;
        std::size_t lastBreak = begin;
        std::size_t lastCut = begin;
        std::size_t end = begin;
        for (; end < characters.size() && end != stop && characters[end].code != U'\n'; ++end) {
            const Measure& measure = measures[end];
            if (measure.lineStart == LineStart::Allowed) lastBreak = end;
            if (measure.lineStart != LineStart::Never) lastCut = end;
            if (end > begin) pen += measure.kerning * layout.fontSize;
            layout.pens[end] = pen;
            pen += measure.advance * layout.fontSize;
            if (pen <= limit || end == begin || IsSpace(characters[end].code)) continue;

            // A word cut in two counts as not fitting, so that shrinking is tried first.
            if (lastBreak == begin && cutsWords) lastBreak = lastCut;
            layout.overflows |= lastBreak == begin;
            if (lastBreak != begin) {
                CloseLine(layout, begin, lastBreak);
                return lastBreak;
            }
            return CutWord(layout, begin, end, limit);
        }
        CloseLine(layout, begin, end);
        return end == stop ? end : end + 1;
    }

    /// Ends a line inside a word that no line can hold, before `end`, which does not fit. Where the word is written in
    /// letters, the cut is marked with a hyphen, and the line gives up as many letters as the hyphen needs.
    std::size_t CutWord(TextLayout& layout, std::size_t begin, std::size_t end, float limit) const {
        const auto cutsLetters = [&](std::size_t at) {
            return IsAlphabetic(characters[at - 1].code) && IsAlphabetic(characters[at].code);
        };
        if (!cutsLetters(end)) {
            CloseLine(layout, begin, end);
            return end;
        }
        const auto hyphen = [&](std::size_t at) { return hyphenAdvance * characters[at - 1].scale * layout.fontSize; };
        const auto inkEnd = [&](std::size_t at) {
            return layout.pens[at - 1] + measures[at - 1].advance * layout.fontSize;
        };
        while (end > begin + 1 && inkEnd(end) + hyphen(end) > limit && cutsLetters(end - 1)) --end;
        CloseLine(layout, begin, end);
        TextLayout::Line& line = layout.lines.back();
        line.hyphenPen = inkEnd(end);
        line.width += hyphen(end);
        layout.width = std::max(layout.width, line.width);
        return end;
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
    float hyphenAdvance;  ///< In ems.
};

TextLayout LargestThatFits(const LineBreaker& breaker, const TextLayout::Request& request) {
    TextLayout layout = breaker.Break(request.fontSize, false);
    if (!layout.overflows || request.minFontSize >= request.fontSize) return layout;

    // Whole sizes only, so that shrunken texts share their glyphs.
    layout = breaker.Break(request.minFontSize, false);
    float tooLarge = request.fontSize;
    while (!layout.overflows && tooLarge - layout.fontSize > 1) {
        const float size = std::ceil((layout.fontSize + tooLarge - 1) / 2);
        if (size <= layout.fontSize) break;
        TextLayout attempt = breaker.Break(size, false);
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
    const bool cutsWords = layout.overflows;
    if (cutsWords) layout = breaker.Break(layout.fontSize, true);
    const bool isWrapped = request.wrap && request.width > 0 && layout.lines.size() > 1 && !layout.overflows;
    return request.balance && isWrapped ? breaker.Balance(std::move(layout), cutsWords) : layout;
}

}  // namespace engine
