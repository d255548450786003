#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/files/Files.h"
#include "platform/json/Json.h"

namespace platform {

/// The bytes of a data file, kLargestDataFile at the most. Throws JsonError, saying why, when they cannot be read.
inline std::string ReadDataFile(const std::filesystem::path& path) {
    std::string problem;
    std::optional<std::string> bytes = ReadFile(path, kLargestDataFile, problem);
    if (!bytes) throw JsonError(problem);
    return std::move(*bytes);
}

/// What `decode` makes of a data file's bytes. Nothing when the file is missing, or damaged: one that cannot be read,
/// or whose bytes `decode` refuses with a JsonError, is reported and kept aside, and its new name goes to `keptAside`
/// when it is given.
template <class Decode>
auto DecodeDataFile(const std::filesystem::path& path, const Decode& decode, std::filesystem::path* keptAside = nullptr)
    -> std::optional<decltype(decode(std::string()))> {
    if (!FileExists(path)) return std::nullopt;
    try {
        return decode(ReadDataFile(path));
    } catch (const JsonError& error) {
        const std::optional<std::filesystem::path> aside = KeepAside(path, error.what());
        if (aside && keptAside) *keptAside = *aside;
        return std::nullopt;
    }
}

/// Reads a record from a JSON file. A missing file gives the record's defaults; so does a damaged one, which is
/// reported and kept aside, and whose new name goes to `keptAside` when it is given.
template <class T>
T LoadJsonFile(const std::filesystem::path& path, std::filesystem::path* keptAside = nullptr) {
    const auto decode = [](std::string_view text) { return FromJsonText<T>(text); };
    return DecodeDataFile(path, decode, keptAside).value_or(T{});
}

/// Writes a record as indented JSON, for files that people may read; a failed write is kept (WriteFileOrKeep).
template <class T>
bool SaveJsonFile(const std::filesystem::path& path, const T& record) {
    return WriteFileOrKeep(path, DumpJson(ToJson(record), 2) + '\n');
}

}  // namespace platform
