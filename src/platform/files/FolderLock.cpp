#include "platform/files/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

const std::filesystem::path& Prepare(const std::filesystem::path& folder) {
    std::error_code ignored;  // Opening the folder then fails, and says why.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder(Prepare(folder), O_RDONLY | O_DIRECTORY) {
    if (this->folder.IsOpen() && flock(this->folder.Descriptor(), LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) throw FolderInUse("Another copy of the game is already using " + folder.string());
    throw std::system_error(error, std::generic_category(), "Cannot use the data folder " + folder.string());
}

}  // namespace platform
