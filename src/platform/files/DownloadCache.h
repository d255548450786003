#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// Makes room in a cache of downloaded files: deletes the oldest written of `files` until `incoming` more bytes fit
/// within `most`, and returns how many it deleted.
size_t TrimCache(std::vector<std::filesystem::path> files, std::uintmax_t incoming, std::uintmax_t most);

}  // namespace platform
