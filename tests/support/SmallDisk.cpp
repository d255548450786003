/*
 * Mounts a tmpfs of a set size in a temporary folder, and fills, empties or remounts it on
 * request. The other methods work on the path whether or not the mount succeeded, so a caller must
 * check IsMounted first: Fill writes until the file system takes no more, whichever one that is.
 */
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/files/FileHandle.h"
#include "platform/files/Files.h"

namespace support {
namespace {

constexpr auto kFiller = "filler";

}  // namespace

SmallDisk::SmallDisk(int kilobytes) : path(parent / "disk"), options(fmt::format("size={}k,mode=0700", kilobytes)) {
    std::filesystem::create_directory(path);
    isMounted = mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while a file on the disk is still open. It comes before the members go,
    // so the parent folder is removed without the mount in it.
    if (isMounted) umount2(path.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(size_t leaving) {
    constexpr size_t kChunk = 4096;
    const std::string chunk(kChunk, 'f');
    const platform::FileHandle file(path / kFiller, O_WRONLY | O_CREAT | O_APPEND);
    // Smaller pieces at the end fill the last page too.
    for (size_t piece = kChunk; piece > 0; piece /= 2) {
        while (write(file.Descriptor(), chunk.data(), piece) == static_cast<ssize_t>(piece)) {
        }
    }
    const auto size = static_cast<off_t>(std::filesystem::file_size(path / kFiller));
    // Only whole pages come back, hence "about". Asking for more than the filler holds empties it.
    if (leaving > 0) EXPECT_EQ(ftruncate(file.Descriptor(), std::max<off_t>(size - static_cast<off_t>(leaving), 0)), 0);
}

void SmallDisk::MakeRoom() {
    std::filesystem::remove(path / kFiller);
}

void SmallDisk::SetReadOnly(bool readOnly) {
    // A remount replaces the flags, so those of the first mount are given again.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (mount("tmpfs", path.c_str(), "tmpfs", flags, options.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot mount the small disk again");
    }
}

std::map<std::filesystem::path, std::string> SmallDisk::Contents() const {
    std::map<std::filesystem::path, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path() != path / kFiller) {
            // A file that cannot be read stays in the map, so a comparison still sees it.
            contents[entry.path()] = platform::ReadFile(entry.path()).value_or("(unreadable)");
        }
    }
    return contents;
}

}  // namespace support
