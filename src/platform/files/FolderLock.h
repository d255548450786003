#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/files/FileHandle.h"
#include "platform/files/FolderGuard.h"

namespace platform {

/// What keeps a second copy of the game from starting: another is already using the data folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What keeps the game from starting on a data folder that it cannot make, open or lock, such as one whose path runs
/// through a file.
class FolderUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game off a data folder, which it creates if need be. The lock is on the folder itself,
/// so that no file in it can be deleted to take it away; where the file system cannot lock a folder (one that stands
/// in for such locks with locks that need a file open for writing, as NFS does), it is on "brinehall.lock" in the
/// folder instead. The system drops the lock when the process ends, so a crash leaves nothing stale behind. While it
/// is held, the files of the folder are written only to the folder that was locked (FolderGuard).
class FolderLock {
public:
    /// The name of the lock file, where one is needed.
    static constexpr const char* kLockFileName = "brinehall.lock";

    /// Throws FolderInUse when another copy holds the folder, and FolderUnusable when it cannot be used, each with a
    /// message for the log.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileHandle folder;
    std::optional<FileHandle> lockFile;
    std::optional<FolderGuard> guard;
};

/// Lets a test stand for a file system that cannot lock a folder: while it lives, a lock on a folder fails with
/// `error`.
class FolderLockFault {
public:
    explicit FolderLockFault(int error);
    ~FolderLockFault();
    FolderLockFault(const FolderLockFault&) = delete;
    FolderLockFault& operator=(const FolderLockFault&) = delete;
};

}  // namespace platform
