/*
 * Finds the folders that the game works with from the environment and the running executable, and
 * makes temporary ones.
 */
#include "platform/files/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {

namespace fs = std::filesystem;

fs::path DefaultDataFolder(const char* program) {
    // An empty or relative value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / program;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / program;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

fs::path InstallFolder() {
    // "/opt/x/bin/game" gives "/opt/x".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path AssetFolder() {
    return InstallFolder() / "share/brinehall";
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "brinehall-XXXXXX";
    // mkdtemp fills in the X's in place, so `name` holds the real path only afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace platform
