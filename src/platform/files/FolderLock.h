#pragma once

#include <filesystem>

#include "platform/files/FileHandle.h"

namespace platform {

/// Keeps a second copy of the game off a data folder, which it creates if need be. The system drops the lock when
/// the process ends, so a crash leaves nothing stale behind.
class FolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, when the folder is in use or cannot be used.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileHandle file;
};

}  // namespace platform
