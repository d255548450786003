#include "platform/files/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

std::filesystem::path PrepareLockFile(const std::filesystem::path& folder) {
    std::error_code ignored;  // Opening the lock file then fails, and says why.
    std::filesystem::create_directories(folder, ignored);
    return folder / ".lock";
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file(PrepareLockFile(folder), O_RDWR | O_CREAT) {
    if (file.IsOpen() && flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) throw std::runtime_error("Another copy of the game is already using " + folder.string());
    throw std::system_error(error, std::generic_category(), "Cannot use the data folder " + folder.string());
}

}  // namespace platform
