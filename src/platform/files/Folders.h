#pragma once

#include <filesystem>

namespace platform {

/// Where a program keeps the player's files: "$XDG_DATA_HOME/<program>", or "~/.local/share/<program>".
std::filesystem::path DefaultDataFolder(const char* program = "brinehall");

/// The folder above the running program's own: the build folder, or the prefix it was installed to.
std::filesystem::path InstallFolder();

/// The baked assets that ship with the running program.
std::filesystem::path AssetFolder();

/// A new empty folder, removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace platform
