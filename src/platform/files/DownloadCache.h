#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files/Files.h"

namespace platform {

/// What downloads leave free on the disk, so that the save and the game's other files still fit: room for the largest
/// of them and for the temporary file through which it is replaced.
inline constexpr std::uintmax_t kRoomLeftForSaves = 2 * kLargestDataFile;

/// Makes room in `folder`, a cache of downloaded `files`, for one more of `incoming` bytes: deletes the oldest written
/// of them until, with it, they take at most `most`, and until the disk would keep kRoomLeftForSaves free once it is
/// written. Returns how many it deleted; nothing, with nothing deleted, when no deletion makes it fit, and nothing too
/// when one of those it chose could not be deleted: the download is then not kept.
std::optional<size_t> TrimCache(const std::filesystem::path& folder, std::vector<std::filesystem::path> files,
                                std::uintmax_t incoming, std::uintmax_t most);

}  // namespace platform
