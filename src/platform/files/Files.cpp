#include "platform/files/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/Hash.h"
#include "platform/Log.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WriteInFlight.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Leaves room for the suffixes of temporary and damaged files within the usual limit of 255 bytes.
constexpr size_t kLongestFileName = 200;

// How deep below a folder its stale temporary files are looked for: the data folder keeps files two folders down.
constexpr int kTemporaryDepth = 3;
// How many names a write tries for its temporary file, should an earlier process of the same number have left one.
constexpr int kTemporaryAttempts = 16;
constexpr size_t kWriterIdLength = 12;
constexpr size_t kMostMachineIdBytes = 64;
constexpr auto kTemporarySuffix = ".tmp";

thread_local WriteFault::Predicate injectedFault;
thread_local int injectedError = EIO;
std::atomic<std::uint64_t> refusedForRoom{0};
std::atomic<std::uint64_t> temporarySerial{0};

/// The latest content of each file that could not be written yet, by its absolute path. The lock is held across every
/// write of a kept file, so that one thread never puts an older content over a newer one.
struct Kept {
    std::mutex mutex;
    std::map<fs::path, std::string> writes;
};

Kept& KeptFiles() {
    static Kept kept;
    return kept;
}

fs::path KeyOf(const fs::path& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    return (absolute.empty() ? path : absolute).lexically_normal();
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// What is wrong with a file that the game will not open as it stands.
enum class OddFile { NotRegular = 1, SymbolicLink };

class OddFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int value) const override {
        return static_cast<OddFile>(value) == OddFile::SymbolicLink
                   ? "it is a symbolic link, which the game does not follow"
                   : "it is not a regular file";
    }
};

std::error_code OddFileError(const struct stat& status) {
    static const OddFileCategory category;
    return {static_cast<int>(S_ISLNK(status.st_mode) ? OddFile::SymbolicLink : OddFile::NotRegular), category};
}

/// Names this machine in the temporary files that it writes, so that machines that share a folder never write through
/// the same name. A digest, since a shared folder need not learn the machine's own id.
const std::string& WriterId() {
    static const std::string id = [] {
        std::string problem;
        std::string facts = ReadFile("/etc/machine-id", kMostMachineIdBytes, problem).value_or("");
        std::array<char, 256> host{};
        if (gethostname(host.data(), host.size() - 1) == 0) facts += host.data();
        return facts.empty() ? RandomHex(kWriterIdLength / 2) : Sha256Hex(facts).substr(0, kWriterIdLength);
    }();
    return id;
}

/// "<name>.<writer>.<process>-<serial>.tmp": unique to this machine, this process and this write.
fs::path TemporaryName(const fs::path& path) {
    return fmt::format("{}.{}.{}-{}{}", path.string(), WriterId(), getpid(), temporarySerial++, kTemporarySuffix);
}

/// The process that wrote a temporary file of this machine, judged by its name; nothing for anyone else's.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(std::string_view(kTemporarySuffix).size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view process = name.substr(dot + 1);
    name = name.substr(0, dot);
    if (!name.ends_with("." + WriterId())) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), pid);
    if (error != std::errc() || pid <= 0 || end == process.data() + process.size() || *end != '-') return std::nullopt;
    const std::string_view serial = process.substr(end - process.data() + 1);
    if (serial.empty() || serial.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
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

/// A new temporary file beside `path`, made by this call alone: nothing that took one of its names, a link among them,
/// is opened.
FileHandle CreateTemporary(const fs::path& path, fs::path& temporary) {
    for (int attempt = 1;; ++attempt) {
        temporary = TemporaryName(path);
        FileHandle file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        if (file.IsOpen() || errno != EEXIST || attempt == kTemporaryAttempts) {
            if (!file.IsOpen()) temporary.clear();
            return file;
        }
    }
}

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
    if (!Allowed(WriteStep::Create, path)) return LastError();
    fs::path temporary;
    const FileHandle file = CreateTemporary(path, temporary);
    const bool done = file.IsOpen() &&                                                    //
                      Allowed(WriteStep::Write, path) && WriteAll(file, bytes) &&         //
                      Allowed(WriteStep::Sync, path) && fsync(file.Descriptor()) == 0 &&  //
                      Allowed(WriteStep::Rename, path) && rename(temporary.c_str(), path.c_str()) == 0;
    if (done) return {};
    const std::error_code error = LastError();
    if (!temporary.empty()) unlink(temporary.c_str());
    return error;
}

/// The write of WriteFile, with the failure neither counted nor logged.
std::error_code Replace(const fs::path& path, std::string_view bytes) {
    const MadeFolders folders(path);
    if (const std::error_code error = WriteThrough(path, bytes)) {
        folders.TakeBack();
        return error;
    }
    // The rename itself survives a power cut only once its folder is on disk.
    const FileHandle folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Descriptor());
    return {};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::string problem;
    return ReadFile(path, SIZE_MAX, problem);
}

std::optional<std::string> ReadFile(const fs::path& path, size_t most, std::string& problem) {
    // A look before opening, so that a device is never opened; the flag, so that a pipe that takes the name between the
    // look and the open cannot wait for a writer.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        problem = OddFileError(status).message();
        return std::nullopt;
    }
    const FileHandle file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = OddFileError(status).message();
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
    const WriteInFlight writing;
    return Noted(Replace(path, bytes));
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = TryWriteFile(path, bytes);
    if (error) ReportWriteFailure("Cannot write " + path.string(), error);
    return !error;
}

bool WriteFileOrKeep(const fs::path& path, std::string bytes) {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    const bool written = WriteFile(path, bytes);
    if (written) {
        kept.writes.erase(KeyOf(path));
    } else {
        kept.writes.insert_or_assign(KeyOf(path), std::move(bytes));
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
    const WriteInFlight writing;
    struct stat status {};
    const bool existed = lstat(path.c_str(), &status) == 0;
    if (existed && !S_ISREG(status.st_mode)) return OddFileError(status);

    const MadeFolders folders(path);
    // Should an odd file take the name after the look, the open neither follows it nor waits for a reader.
    const FileHandle file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) {
        const std::error_code error = LastError();
        if (!file.IsOpen()) folders.TakeBack();
        return Noted(error);
    }
    if (!S_ISREG(status.st_mode)) return OddFileError(status);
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

bool IsRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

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
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    kept.writes.erase(KeyOf(path));
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

void ClearStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry.depth() + 1 >= kTemporaryDepth) entry.disable_recursion_pending();
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
        std::error_code ignored;
        if (!writer || IsRunning(*writer) || !entry->is_regular_file(ignored)) continue;
        if (unlink(entry->path().c_str()) != 0) {
            Log::Warning("Cannot remove the stale {}: {}", entry->path().string(), LastError().message());
        }
    }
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
