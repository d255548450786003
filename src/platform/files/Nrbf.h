#pragma once

#include <optional>
#include <string>
#include <string_view>

// The container of the save files: one text as a single string record of the MS-NRBF serialization format.
namespace platform {

std::string EncodeNrbfString(std::string_view text);

/// The text, or nothing when the bytes are not such a record. Whatever follows the end mark is ignored.
std::optional<std::string> DecodeNrbfString(std::string_view bytes);

}  // namespace platform
