#pragma once

#include "platform/files/Files.h"
#include "platform/files/JsonFile.h"
#include "platform/files/Nrbf.h"
#include "platform/json/Json.h"

// The ".dat" files: a record's JSON, as the one string of an MS-NRBF stream.
namespace platform {

/// Throws JsonError, saying what is wrong, for bytes that do not hold such a record.
template <class T>
T DecodeRecord(std::string_view bytes) {
    const std::optional<std::string> text = DecodeNrbfString(bytes);
    if (!text) throw JsonError("it does not hold one whole text");
    const Json json = ParseJson(*text);
    if (!json.is_object()) throw JsonError("expected an object");
    return FromJson<T>(json);
}

/// Nothing when the file is missing or damaged. A damaged one is reported and kept aside under another name, which goes
/// to `keptAs` if given.
template <class T>
std::optional<T> LoadRecordFile(const std::filesystem::path& path, std::filesystem::path* keptAs = nullptr) {
    const auto decode = [](std::string_view bytes) { return DecodeRecord<T>(bytes); };
    return DecodeDataFile(path, decode, keptAs);
}

/// A failed write is kept (WriteFileOrKeep).
template <class T>
bool SaveRecordFile(const std::filesystem::path& path, const T& record) {
    return WriteFileOrKeep(path, EncodeNrbfString(ToJsonText(record)));
}

}  // namespace platform
