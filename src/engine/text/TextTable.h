#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The texts of one language by their keys.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of `key = text`, in which `\n` stands for a line break. Blank lines and lines that start with `#` are
/// skipped. A malformed line or a repeated key is logged as an error that names `fileName`, and skipped too.
TextTable ParseTextTable(std::string_view content, std::string_view fileName);

/// Replaces `{0}`, `{1}` and so on by the arguments. A place that has no argument stays as it is.
std::string FillPlaces(std::string_view format, std::span<const std::string> arguments);

}  // namespace engine
