/*
 * Takes apart the short texts inside tuning records and checks the length of their lists.
 * ParsePair builds on SplitText and ParseInt, and ParseInt on TrimBlanks. A malformed number comes
 * back as nothing, while a malformed pair or a short list throws, which makes Tuning::Parse refuse
 * the text.
 */
#include "game/config/RecordTools.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace game {

// The pieces are views into the caller's text, which must outlive them. An empty text gives one
// empty piece, not none.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator: "a-" gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = TrimBlanks(text);
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // is refused, as are an empty text and a number too large for int.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::pair<int, int> ParsePair(std::string_view text, char separator) {
    if (const auto pieces = SplitText(text, separator); pieces.size() == 2) {
        const auto first = ParseInt(pieces[0]);
        const auto second = ParseInt(pieces[1]);
        if (first && second) return {*first, *second};
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not two numbers joined by \"{}\"", text, separator));
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void RequireEntries(std::string_view field, std::size_t count, std::size_t least) {
    if (count < least) throw std::invalid_argument(fmt::format("{}: needs {} entries, has {}", field, least, count));
}

}  // namespace game
