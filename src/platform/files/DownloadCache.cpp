#include "platform/files/DownloadCache.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "platform/files/Files.h"

namespace platform {

namespace fs = std::filesystem;

size_t TrimCache(std::vector<fs::path> files, std::uintmax_t incoming, std::uintmax_t most) {
    struct Cached {
        fs::file_time_type written;
        fs::path file;
        std::uintmax_t size = 0;
        bool operator<(const Cached& other) const {
            return std::tie(written, file) < std::tie(other.written, other.file);
        }
    };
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
    size_t deleted = 0;
    for (const Cached& oldest : cached) {
        if (total + incoming <= most) break;
        if (!DeleteFile(oldest.file)) continue;
        total -= oldest.size;
        ++deleted;
    }
    return deleted;
}
}  // namespace platform
