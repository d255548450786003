#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/files/Folders.h"

namespace support {

/// A real file system of a few hundred kilobytes, a tmpfs mounted on a new folder for as long as this lives, so that a
/// test can see what a full disk does. Mounting takes a right that root has; without it `IsMounted` is false, and the
/// test should skip.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }
    const std::filesystem::path& Path() const { return path; }

    /// Takes all the room that is left but about `leaving` bytes, in a file of its own.
    void Fill(size_t leaving = 0);
    /// Gives that room back.
    void MakeRoom();
    /// Mounts the disk again, read-only or writable, as a disk that the system found faulty or a locked card would be.
    void SetReadOnly(bool readOnly);

    /// Every file on the disk but the filler, by its path, with what it holds.
    std::map<std::filesystem::path, std::string> Contents() const;

private:
    platform::TempFolder parent;
    std::filesystem::path path;
    std::string options;
    bool isMounted = false;
};

}  // namespace support
