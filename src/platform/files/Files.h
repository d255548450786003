#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// The most that a file of the data folder may hold. The largest that the game writes are a small fraction of it.
inline constexpr size_t kLargestDataFile = size_t{16} << 20;

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The whole file if it holds at most `most` bytes, read without taking more memory than that. Otherwise nothing,
/// and `problem` says what is wrong. Anything but a regular file, such as a pipe or a device, is refused unopened (a
/// link to a regular file is read), so that no read waits on it.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t most, std::string& problem);

/// Replaces a file so that a crash at any moment leaves either the old or the new content, creating its folders as
/// needed. A failure is logged (ReportWriteFailure) and returns false, and leaves neither a file nor a folder behind.
/// The content goes through a temporary file of a name unique to the machine, the process and the write,
/// "<name>.<writer>.<process>-<serial>.tmp", so that machines that share a folder never write through the same one;
/// a link or pipe in the file's place is replaced, never followed.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// WriteFile, for a file whose latest content must reach the disk: a write that fails is kept, and tried again at each
/// RetryKeptWrites until it is done or a later write of the same file replaces it, so that a full disk loses nothing
/// once room is made. False when this write failed. Writes and retries of kept files may come from any thread, and are
/// done one at a time, so that an older content never replaces a newer one: a call waits while another's write, its
/// flush to disk included, is under way.
bool WriteFileOrKeep(const std::filesystem::path& path, std::string bytes);
/// Tries each kept write once more. Only the first failure of a write is logged.
void RetryKeptWrites();
/// The files whose writes are kept.
std::vector<std::filesystem::path> KeptWrites();
/// Drops the kept writes, which are then lost, as at the end of a run.
void ForgetKeptWrites();

/// WriteFile for callers that report failures in their own way.
std::error_code TryWriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a log-like file, whose last line a crash may tear. A failed write takes back what it added, and
/// a file or folder that it made. A name that is taken by anything but a regular file, a link, a pipe or a device, is
/// refused with an error that says so, and nothing is opened through it.
std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a write failed for want of room on the disk, which the player can mend.
bool IsLackOfRoom(std::error_code error);

/// Whether a write failed because the folder or its disk may not be written, which the player can mend too.
bool IsLackOfAccess(std::error_code error);

/// Logs "`what`: the reason": as a warning when the player can mend it, as a full disk, a folder that cannot be
/// written and one put in the place of the game's folder, and otherwise as an error.
void ReportWriteFailure(std::string_view what, std::error_code error);

/// How many writes have failed for want of room since the program started, CheckWritable's among them.
std::uint64_t WritesRefusedForRoom();

/// How many writes have failed for want of access (IsLackOfAccess) since the program started, CheckWritable's among
/// them.
std::uint64_t WritesRefusedForAccess();

/// Whether a file can be made in a folder, found by making one and removing it: a read-only disk or folder, or one
/// without the right to write, gives the error that a write would.
std::error_code CheckWritable(const std::filesystem::path& folder);

bool FileExists(const std::filesystem::path& path);

/// Whether the path names a regular file, or a link to one: something that a read of it cannot wait on.
bool IsRegularFile(const std::filesystem::path& path);

/// The files directly in a folder, in the order of their names; none when the folder cannot be read.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// True when the file is gone afterwards. A kept write of the file is dropped, so that a retry cannot bring it back.
bool DeleteFile(const std::filesystem::path& path);

/// Renames a damaged file to "<name>.damaged" (".damaged-2" and so on, so that no earlier copy is lost) and logs an
/// error that names the file and the `problem`. Returns the new path, or nothing if the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view problem);

/// A copy of bytes that could not be read, kept aside for the player.
struct KeptCopy {
    std::filesystem::path path;
    bool isNew = false;  ///< False when an earlier copy already held the same bytes, and was kept in its place.
};

/// Writes bytes that came from elsewhere and cannot be read as they should beside `path`, under the names that
/// KeepAside gives, so that the player can find them. The same bytes are kept once: when an earlier copy already holds
/// them, that copy is the answer. Nothing when the copy could not be written, which is logged.
std::optional<KeptCopy> KeepCopyAside(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the files directly in `folder` whose names `matches` picks, and drops the kept writes of such files there,
/// also of those that are not on the disk yet, so that no retry brings one back. Folders are left. False when a file
/// could not be deleted, which is logged.
bool DeleteFilesWhere(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& matches);

/// The path made absolute, without "." and ".." and with no separator at its end, so that two names of one place are
/// the same; an empty one names the current folder, and one that cannot be made absolute is only made normal.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);

/// Whether a name from outside is safe to join to a folder: no separators, control characters or leading dot.
bool IsPlainFileName(std::string_view name);

enum class WriteStep { Create, Write, Sync, Rename };

/// Lets a test fail WriteFile: while it lives, each step on this thread first asks `fails`, and a step that fails
/// gives the error `error`.
class WriteFault {
public:
    using Predicate = std::function<bool(WriteStep step, const std::filesystem::path& path)>;

    explicit WriteFault(Predicate fails, int error = EIO);
    explicit WriteFault(WriteStep failing, int error = EIO);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

private:
    Predicate previous;
    int previousError;
};

}  // namespace platform
