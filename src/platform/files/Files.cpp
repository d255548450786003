#include "platform/files/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/Log.h"
#include "platform/files/FileHandle.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Leaves room for the suffixes of temporary and damaged files within the usual limit of 255 bytes.
constexpr size_t kLongestFileName = 200;

thread_local WriteFault::Predicate injectedFault;
thread_local int injectedError = EIO;
std::atomic<std::uint64_t> refusedForRoom{0};

/// The latest content of each file that could not be written yet.
struct Kept {
    std::mutex mutex;
    std::map<fs::path, std::string> writes;
};

Kept& KeptFiles() {
    static Kept kept;
    return kept;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Counts the failures for want of room on the way out.
std::error_code Noted(std::error_code error) {
    if (IsLackOfRoom(error)) ++refusedForRoom;
    return error;
}

bool Allowed(WriteStep step, const fs::path& path) {
    if (!injectedFault || !injectedFault(step, path)) return true;
    errno = injectedError;
    return false;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// The folders that a write had to make, so that a failed write can take them away again.
class MadeFolders {
public:
    explicit MadeFolders(const fs::path& path) : innermost(FolderOf(path)) {
        std::error_code ignored;  // Opening the file then fails, and says why.
        for (fs::path folder = innermost; !folder.empty() && !fs::exists(folder, ignored);
             folder = folder.parent_path()) {
            outermost = folder;
            if (folder == folder.parent_path()) break;
        }
        if (!outermost.empty()) fs::create_directories(innermost, ignored);
    }

    /// Removes what was made, as far as it is empty.
    void TakeBack() const {
        if (outermost.empty()) return;
        std::error_code ignored;
        for (fs::path folder = innermost; fs::remove(folder, ignored) && folder != outermost;) {
            folder = folder.parent_path();
        }
    }

private:
    fs::path innermost;
    fs::path outermost;
};

bool WriteAll(const FileHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::error_code WriteThrough(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
    if (!Allowed(WriteStep::Create, path)) return LastError();
    const FileHandle file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool done = file.IsOpen() &&                                                    //
                      Allowed(WriteStep::Write, path) && WriteAll(file, bytes) &&         //
                      Allowed(WriteStep::Sync, path) && fsync(file.Descriptor()) == 0 &&  //
                      Allowed(WriteStep::Rename, path) && rename(temporary.c_str(), path.c_str()) == 0;
    return done ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::string problem;
    return ReadFile(path, SIZE_MAX, problem);
}

std::optional<std::string> ReadFile(const fs::path& path, size_t most, std::string& problem) {
    const FileHandle file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(status.st_size) > most) {
        problem = fmt::format("it is too large: {} bytes, where {} are the most", status.st_size, most);
        return std::nullopt;
    }

    std::string bytes(status.st_size, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) {
            problem = "it cannot be read";
            return std::nullopt;
        }
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

std::error_code TryWriteFile(const fs::path& path, std::string_view bytes) {
    const MadeFolders folders(path);
    const fs::path temporary = path.string() + ".tmp";
    if (const std::error_code error = WriteThrough(temporary, path, bytes)) {
        unlink(temporary.c_str());
        folders.TakeBack();
        return Noted(error);
    }
    // The rename itself survives a power cut only once its folder is on disk.
    const FileHandle folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Descriptor());
    return {};
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = TryWriteFile(path, bytes);
    if (error) ReportWriteFailure("Cannot write " + path.string(), error);
    return !error;
}

bool WriteFileOrKeep(const fs::path& path, std::string bytes) {
    const bool written = WriteFile(path, bytes);
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    if (written) {
        kept.writes.erase(path);
    } else {
        kept.writes.insert_or_assign(path, std::move(bytes));
    }
    return written;
}

void RetryKeptWrites() {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    std::erase_if(kept.writes, [](const auto& write) { return !TryWriteFile(write.first, write.second); });
}

std::vector<fs::path> KeptWrites() {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    std::vector<fs::path> files;
    for (const auto& write : kept.writes) files.push_back(write.first);
    return files;
}

void ForgetKeptWrites() {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    kept.writes.clear();
}

std::error_code AppendToFile(const fs::path& path, std::string_view bytes) {
    const MadeFolders folders(path);
    const bool existed = FileExists(path);
    const FileHandle file(path, O_WRONLY | O_CREAT | O_APPEND);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) {
        const std::error_code error = LastError();
        if (!file.IsOpen()) folders.TakeBack();
        return Noted(error);
    }
    if (Allowed(WriteStep::Write, path) && WriteAll(file, bytes)) return {};

    const std::error_code error = LastError();
    if (!existed) {
        unlink(path.c_str());
        folders.TakeBack();
    } else if (ftruncate(file.Descriptor(), status.st_size) != 0) {
        Log::Warning("Cannot take back a torn line from {}: {}", path.string(), LastError().message());
    }
    return Noted(error);
}

void ReportWriteFailure(std::string_view what, std::error_code error) {
    // A full disk is the player's to mend, and the game tells them so; anything else is a fault.
    if (IsLackOfRoom(error)) {
        Log::Warning("{}: {}", what, error.message());
    } else {
        Log::Error("{}: {}", what, error.message());
    }
}

bool IsLackOfRoom(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category());
}

std::uint64_t WritesRefusedForRoom() {
    return refusedForRoom.load();
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool DeleteFile(const fs::path& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view problem) {
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path.string(), copy);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("{} is damaged ({}) and cannot be kept aside: {}", path.string(), problem, error.message());
        return std::nullopt;
    }
    Log::Error("{} is damaged ({}); it was kept as {}", path.string(), problem, aside.filename().string());
    return aside;
}

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= kLongestFileName && name.front() != '.' &&
           std::none_of(name.begin(), name.end(), isForbidden);
}

WriteFault::WriteFault(Predicate fails, int error)
    : previous(std::exchange(injectedFault, std::move(fails))), previousError(std::exchange(injectedError, error)) {}

WriteFault::WriteFault(WriteStep failing, int error)
    : WriteFault([failing](WriteStep step, const fs::path&) { return step == failing; }, error) {}

WriteFault::~WriteFault() {
    injectedFault = std::move(previous);
    injectedError = previousError;
}

}  // namespace platform
