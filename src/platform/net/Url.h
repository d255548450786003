#pragma once

#include <filesystem>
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

/// "file:///a/b%20c.html": the address of a file on this machine, each part of its absolute path escaped as above.
std::string FileUrl(const std::filesystem::path& file);
/// The path that a "file:///" address names, its escapes undone; nothing for any other text, for a malformed escape,
/// or for one that stands for a control character.
std::optional<std::filesystem::path> FilePathOf(std::string_view link);

}  // namespace platform
