#include "platform/files/FolderLock.h"

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform {
namespace {

std::atomic<int> injectedFolderLockError{0};

const std::filesystem::path& Prepare(const std::filesystem::path& folder) {
    std::error_code ignored;  // Opening the folder then fails, and says why.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Zero once the descriptor holds the lock, or else the error.
int Lock(const FileHandle& file, bool isFolder) {
    if (isFolder && injectedFolderLockError != 0) return injectedFolderLockError;
    return flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

[[noreturn]] void Refuse(const std::filesystem::path& folder, int error) {
    if (error == EWOULDBLOCK) throw FolderInUse("Another copy of the game is already using " + folder.string());
    throw FolderUnusable(fmt::format("Cannot use the data folder {}: {}", folder.string(), std::strerror(error)));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder(Prepare(folder), O_RDONLY | O_DIRECTORY) {
    if (!this->folder.IsOpen()) Refuse(folder, errno);
    int error = Lock(this->folder, true);
    // A file system that locks only what is open for writing refuses a folder's lock with one of these.
    if (error == EBADF || error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) {
        lockFile.emplace(folder / kLockFileName, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        error = lockFile->IsOpen() ? Lock(*lockFile, false) : errno;
    }
    if (error != 0) Refuse(folder, error);

    struct stat status {};
    if (fstat(this->folder.Descriptor(), &status) != 0) Refuse(folder, errno);
    guard.emplace(folder, FolderIdentity{status.st_dev, status.st_ino});
}

FolderLockFault::FolderLockFault(int error) {
    injectedFolderLockError = error;
}

FolderLockFault::~FolderLockFault() {
    injectedFolderLockError = 0;
}

}  // namespace platform
