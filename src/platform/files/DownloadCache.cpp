#include "platform/files/DownloadCache.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <tuple>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Cached {
    fs::file_time_type written;
    fs::path file;
    std::uintmax_t size = 0;
    bool operator<(const Cached& other) const { return std::tie(written, file) < std::tie(other.written, other.file); }
};

/// The bytes free to this program on the disk of `folder`, or of the nearest folder above it that exists, since a
/// cache's folder is made by its first write. Unknown is taken as plenty: the write then says what is wrong.
std::uintmax_t FreeBytes(fs::path folder) {
    for (;; folder = folder.parent_path()) {
        struct statvfs disk {};
        if (statvfs(folder.c_str(), &disk) == 0) return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
        if (errno != ENOENT || !folder.has_relative_path()) return std::numeric_limits<std::uintmax_t>::max();
    }
}

}  // namespace

std::optional<size_t> TrimCache(const fs::path& folder, std::vector<fs::path> files, std::uintmax_t incoming,
                                std::uintmax_t most) {
    std::vector<Cached> cached;
    std::uintmax_t total = 0;
    for (fs::path& file : files) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        const fs::file_time_type written = error ? fs::file_time_type() : fs::last_write_time(file, error);
        if (error) continue;
        total += size;
        cached.push_back({written, std::move(file), size});
    }
    std::sort(cached.begin(), cached.end());

    // How many of the oldest must go, before any goes: a download that cannot fit costs the cache nothing.
    const std::uintmax_t free = FreeBytes(folder);
    const auto fits = [&](std::uintmax_t freed) {
        const bool leavesRoom =
            free == std::numeric_limits<std::uintmax_t>::max() || free + freed >= incoming + kRoomLeftForSaves;
        return total - freed + incoming <= most && leavesRoom;
    };
    size_t doomed = 0;
    std::uintmax_t freed = 0;
    for (; !fits(freed); ++doomed) {
        if (doomed == cached.size()) return std::nullopt;
        freed += cached[doomed].size;
    }

    bool deletedAll = true;
    for (size_t i = 0; i < doomed; ++i) deletedAll = DeleteFile(cached[i].file) && deletedAll;
    if (!deletedAll) return std::nullopt;
    return doomed;
}

}  // namespace platform
