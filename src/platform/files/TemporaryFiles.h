#pragma once

#include <filesystem>

namespace platform {

/// A new name for the temporary file through which a write of `path` goes, unique to this machine, this process and
/// this write: "<name>.<writer>.<process>-<serial>.tmp", so that machines that share a folder never write through the
/// same one.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

/// Removes, in a folder and the two below it, the temporary files that this machine's writes left when a process that
/// no longer runs was stopped in the middle of one. Those of other machines, which may be writing them now, are left.
void ClearStaleTemporaries(const std::filesystem::path& folder);

}  // namespace platform
