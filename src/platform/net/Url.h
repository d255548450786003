#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The parts of an absolute address.
struct Url {
    std::string scheme;  // In lower case.
    std::string host;
    std::string path;
};

/// Nothing for a text that is not an absolute address with a host.
std::optional<Url> ParseUrl(const std::string& text);

/// Whether the text is an absolute http or https address.
bool IsHttpUrl(const std::string& text);

/// Percent-encodes everything but letters, digits and "-._~", for one value in a path or query.
std::string EscapeUrl(std::string_view value);

}  // namespace platform
