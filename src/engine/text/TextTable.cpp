/*
 * Reads texts from lines of keys and values into a map, and fills the numbered places of a text
 * with arguments.
 */
#include "engine/text/TextTable.h"

#include "platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view kSeparator = " = ";

std::string_view TakeLine(std::string_view& content) {
    std::string_view line = content.substr(0, content.find('\n'));
    // The last line may have no line break after it, so the step is capped at what is left.
    content.remove_prefix(std::min(line.size() + 1, content.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string WithBreaks(std::string_view escaped) {
    std::string text(escaped);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

TextTable ParseTextTable(std::string_view content, std::string_view fileName) {
    TextTable table;
    for (int number = 1; !content.empty(); ++number) {
        const std::string_view line = TakeLine(content);
        if (line.empty() || line.starts_with('#')) continue;
        // The first separator splits the line: `a = b = c` gives the key `a` and the text `b = c`.
        const std::size_t split = line.find(kSeparator);
        const std::string_view key = line.substr(0, split);
        if (split == std::string_view::npos || key.empty()) {
            platform::Log::Error("{}:{}: expected \"key = text\"", fileName, number);
        } else if (!table.emplace(key, WithBreaks(line.substr(split + kSeparator.size()))).second) {
            // A failed emplace leaves the map as it was, so the first text of a key stays.
            platform::Log::Error("{}:{}: the key {} is given twice", fileName, number, key);
        }
    }
    return table;
}

std::string FillPlaces(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool place = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
        // A place holds a single character, so `{10}` is none. A character below '0' wraps to a
        // huge index and is left as it stands.
        const auto index = place ? static_cast<std::size_t>(format[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments[index];
            i += 2;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace engine
