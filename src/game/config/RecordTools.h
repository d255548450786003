#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Small tools that the tuning records and the save share.
namespace game {

/// The first record with that id, or null.
template <class Records, class Id>
auto* FindById(Records& records, const Id& id) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& each) { return each.id == id; });
    return found == records.end() ? nullptr : &*found;
}

/// The pieces of `text` between separators, empty ones included.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

/// The number that `text` holds apart from surrounding blanks, or none.
std::optional<int> ParseInt(std::string_view text);

/// Reads "3_12" as {3, 12}. Throws std::invalid_argument for anything else.
std::pair<int, int> ParsePair(std::string_view text, char separator = '_');

std::string_view TrimBlanks(std::string_view text);

/// For a record's Check(): throws std::invalid_argument, naming the field, unless it has `least` entries or more.
void RequireEntries(std::string_view field, std::size_t count, std::size_t least);

}  // namespace game
