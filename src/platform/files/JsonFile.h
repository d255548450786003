#pragma once

#include <filesystem>

#include "platform/files/Files.h"
#include "platform/json/Json.h"

namespace platform {

/// Reads a record from a JSON file. A missing file gives the record's defaults; so does a damaged one, which is
/// reported and kept aside, and whose new name goes to `keptAside` when it is given.
template <class T>
T LoadJsonFile(const std::filesystem::path& path, std::filesystem::path* keptAside = nullptr) {
    if (!FileExists(path)) return T{};
    try {
        std::string problem;
        const std::optional<std::string> text = ReadFile(path, kLargestDataFile, problem);
        if (!text) throw JsonError(problem);
        return FromJsonText<T>(*text);
    } catch (const JsonError& error) {
        const std::optional<std::filesystem::path> aside = KeepAside(path, error.what());
        if (aside && keptAside) *keptAside = *aside;
        return T{};
    }
}

/// Writes a record as indented JSON, for files that people may read; a failed write is kept (WriteFileOrKeep).
template <class T>
bool SaveJsonFile(const std::filesystem::path& path, const T& record) {
    return WriteFileOrKeep(path, DumpJson(ToJson(record), 2) + '\n');
}

}  // namespace platform
