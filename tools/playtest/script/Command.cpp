/*
 * Cuts a script's line into arguments from the left. The readers skip blanks through AtEnd and
 * then shorten `rest`, a view of the caller's text, which must outlive the Arguments. Missing or
 * malformed input raises a failure, while Take answers false and leaves the words in place.
 */
#include "playtest/script/Command.h"

#include <charconv>

namespace playtest {

bool Arguments::AtEnd() {
    // With only blanks left the search finds nothing, and std::min turns that into the whole
    // length.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size()));
    return rest.empty() || rest.front() == '#';
}

std::string Arguments::Word() {
    if (AtEnd()) Fail("an argument is missing");
    const bool isQuoted = rest.front() == '"';
    // Only the unquoted case is clamped to the line's end, so an unclosed quote still shows as
    // npos.
    const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t\r"), rest.size());
    if (end == std::string_view::npos) Fail("a quote is not closed");
    std::string word(isQuoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    rest.remove_prefix(isQuoted ? end + 1 : end);
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    // from_chars accepts no leading plus, hence the skip. Comparing `stop` with the end refuses
    // words such as 12px.
    const auto [stop, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, number);
    if (error != std::errc() || stop != end) Fail("\"{}\" is not a number", word);
    return number;
}

std::string Arguments::Rest() {
    if (AtEnd()) Fail("an argument is missing");
    const std::string_view text = std::exchange(rest, {});
    const std::string_view code = text.substr(0, text.find(" # "));
    return std::string(code.substr(0, code.find_last_not_of(" \t\r") + 1));
}

bool Arguments::Take(std::string_view name) {
    if (AtEnd() || !rest.starts_with(name)) return false;
    // Only whole words match: `item` does not take the start of `items`.
    if (rest.size() > name.size() && !std::isspace(static_cast<unsigned char>(rest[name.size()]))) return false;
    rest.remove_prefix(name.size());
    return true;
}

}  // namespace playtest
