#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/files/FileHandle.h"

namespace platform {

/// What keeps a second copy of the game from starting: another is already using the data folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game off a data folder, which it creates if need be. The lock is on the folder itself,
/// so that no file in it can be deleted to take it away. The system drops the lock when the process ends, so a crash
/// leaves nothing stale behind.
class FolderLock {
public:
    /// Throws FolderInUse when another copy holds the folder, and std::system_error when it cannot be used, each with
    /// a message for the player.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileHandle folder;
};

}  // namespace platform
