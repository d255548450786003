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
#include "platform/files/FolderGuard.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/files/WriteInFlight.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Leaves room for the suffixes of temporary and damaged files within the usual limit of 255 bytes.
constexpr size_t kLongestFileName = 200;

// How many names a write tries for its temporary file, should an earlier process of the same number have left one.
constexpr int kTemporaryAttempts = 16;

thread_local WriteFault::Predicate injectedFault;
thread_local int injectedError = EIO;
std::atomic<std::uint64_t> refusedForRoom{0};
std::atomic<std::uint64_t> refusedForAccess{0};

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

/// Counts the failures that the player can mend on the way out.
std::error_code Noted(std::error_code error) {
    if (IsLackOfRoom(error)) ++refusedForRoom;
    if (IsLackOfAccess(error)) ++refusedForAccess;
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
        std::error_code ignored;  // Making the folders then fails, and says why.
        for (fs::path folder = innermost; !folder.empty() && !fs::exists(folder, ignored);
             folder = folder.parent_path()) {
            outermost = folder;
            if (folder == folder.parent_path()) break;
        }
        if (!outermost.empty()) fs::create_directories(innermost, failure);
    }

    /// Why the folders could not be made, which says more than the failure to open a file in them would.
    std::error_code Failure() const { return failure; }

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
    std::error_code failure;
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
    if (const std::error_code error = CheckGuardedFolder(FolderOf(path))) return error;
    const MadeFolders folders(path);
    const std::error_code error = folders.Failure() ? folders.Failure() : WriteThrough(path, bytes);
    if (error) {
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
        kept.writes.erase(AbsolutePath(path));
    } else {
        kept.writes.insert_or_assign(AbsolutePath(path), std::move(bytes));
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
    if (const std::error_code error = CheckGuardedFolder(FolderOf(path))) return error;
    const WriteInFlight writing;
    struct stat status {};
    const bool existed = lstat(path.c_str(), &status) == 0;
    if (existed && !S_ISREG(status.st_mode)) return OddFileError(status);

    const MadeFolders folders(path);
    if (folders.Failure()) {
        folders.TakeBack();
        return Noted(folders.Failure());
    }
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
    // A full disk, a folder that cannot be written and one put in the place of the game's are the player's to mend, and
    // the game tells them so; anything else is a fault.
    if (IsLackOfRoom(error) || IsLackOfAccess(error) || IsReplacedFolder(error)) {
        Log::Warning("{}: {}", what, error.message());
    } else {
        Log::Error("{}: {}", what, error.message());
    }
}

bool IsLackOfRoom(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category());
}

bool IsLackOfAccess(std::error_code error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::operation_not_permitted;
}

std::uint64_t WritesRefusedForRoom() {
    return refusedForRoom.load();
}

std::uint64_t WritesRefusedForAccess() {
    return refusedForAccess.load();
}

std::error_code CheckWritable(const fs::path& folder) {
    if (const std::error_code error = CheckGuardedFolder(folder)) return error;
    const fs::path probe = TemporaryName(folder / "write-check");
    const FileHandle file(probe, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return Noted(LastError());
    unlink(probe.c_str());
    return {};
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error = CheckGuardedFolder(folder);
    if (error) return files;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool DeleteFile(const fs::path& path) {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    kept.writes.erase(AbsolutePath(path));
    if (const std::error_code error = CheckGuardedFolder(FolderOf(path))) {
        Log::Warning("Cannot delete {}: {}", path.string(), error.message());
        return false;
    }
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

namespace {

/// "<name>.damaged", then ".damaged-2" and so on: the names of the damaged copies of a file, in the order they are
/// taken. Gives each name that is taken, and returns the first free one, or the one that `stop` accepted.
fs::path AsideName(const fs::path& path, const std::function<bool(const fs::path& taken)>& stop) {
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; FileExists(aside) && !stop(aside); ++copy) {
        aside = fmt::format("{}.damaged-{}", path.string(), copy);
    }
    return aside;
}

}  // namespace

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view problem) {
    if (const std::error_code error = CheckGuardedFolder(FolderOf(path))) {
        Log::Warning("{} is damaged ({}) and cannot be kept aside: {}", path.string(), problem, error.message());
        return std::nullopt;
    }
    const fs::path aside = AsideName(path, [](const fs::path&) { return false; });

    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("{} is damaged ({}) and cannot be kept aside: {}", path.string(), problem, error.message());
        return std::nullopt;
    }
    Log::Error("{} is damaged ({}); it was kept as {}", path.string(), problem, aside.filename().string());
    return aside;
}

std::optional<KeptCopy> KeepCopyAside(const fs::path& path, std::string_view bytes) {
    const auto holdsTheSame = [bytes](const fs::path& taken) {
        std::error_code error;
        if (fs::file_size(taken, error) != bytes.size() || error) return false;
        std::string problem;
        return ReadFile(taken, bytes.size(), problem) == bytes;
    };
    fs::path aside = AsideName(path, holdsTheSame);
    if (FileExists(aside)) return KeptCopy{std::move(aside), false};
    if (!WriteFile(aside, bytes)) return std::nullopt;
    return KeptCopy{std::move(aside), true};
}

bool DeleteFilesWhere(const fs::path& folder, const std::function<bool(std::string_view name)>& matches) {
    Kept& kept = KeptFiles();
    const std::scoped_lock lock(kept.mutex);
    const fs::path key = AbsolutePath(folder);
    std::erase_if(kept.writes, [&](const auto& write) {
        return write.first.parent_path() == key && matches(write.first.filename().native());
    });

    if (const std::error_code error = CheckGuardedFolder(folder)) {
        Log::Warning("Cannot delete in {}: {}", folder.string(), error.message());
        return false;
    }
    std::vector<fs::path> doomed;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::directory) continue;
        if (matches(entry->path().filename().native())) doomed.push_back(entry->path());
    }
    bool deletedAll = !error || error == std::errc::no_such_file_or_directory;
    if (!deletedAll) Log::Warning("Cannot look through {}: {}", folder.string(), error.message());
    for (const fs::path& file : doomed) {
        if (unlink(file.c_str()) == 0 || errno == ENOENT) continue;
        Log::Warning("Cannot delete {}: {}", file.string(), LastError().message());
        deletedAll = false;
    }
    return deletedAll;
}

fs::path AbsolutePath(const fs::path& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path.empty() ? "." : path, ignored);
    fs::path normal = (absolute.empty() ? path : absolute).lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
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
