/*
 * Keeps one process-wide list of guarded folders, which a guard joins when made and leaves when
 * destroyed. CheckGuardedFolder finds the entry that covers a path, compares the folder's present
 * identity with the recorded one, and only then looks for links on the way down. Both checks run
 * on a copy of the entry, with the list's mutex already released.
 */
#include "platform/files/FolderGuard.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ReplacedFolderCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int) const override {
        return "the folder was moved or replaced while the game ran, so the game writes nothing more to it";
    }
};

// Error categories are compared by address, so IsReplacedFolder relies on this being the one
// instance used.
const ReplacedFolderCategory replacedFolder;

struct Guarded {
    // The key by which a guard finds its own entry again; compared, never dereferenced.
    const FolderGuard* owner = nullptr;
    fs::path folder;
    FolderIdentity identity;
    std::vector<fs::path> allowedLinks;
};

struct Guards {
    std::mutex mutex;
    std::vector<Guarded> folders;
};

Guards& AllGuards() {
    static Guards guards;
    return guards;
}

std::atomic<std::uint64_t> refusedForReplacedFolder{0};

// Compares whole path parts, not characters: "/a/bc" is not within "/a/b", while "/a/b" is within
// itself.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto [mismatch, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return mismatch == folder.end();
}

/// The guard of a folder that holds `folder`, or is it; nothing when none does.
std::optional<Guarded> GuardOf(const fs::path& folder) {
    Guards& guards = AllGuards();
    const std::scoped_lock lock(guards.mutex);
    for (const Guarded& guarded : guards.folders) {
        if (IsWithin(folder, guarded.folder)) return guarded;
    }
    return std::nullopt;
}

/// Keeps aside each link among the folders from the guarded one down to `folder`, the outermost first.
std::error_code KeepLinksAside(const Guarded& guarded, const fs::path& folder) {
    // The guarded folder itself is not tested here, so it may be reached through a link; its
    // identity has vouched for it.
    fs::path step = guarded.folder;
    for (const fs::path& part : folder.lexically_relative(guarded.folder)) {
        // The relative path is "." when `folder` is the guarded one, which leaves no step to
        // check.
        if (part == ".") break;
        step /= part;
        if (std::find(guarded.allowedLinks.begin(), guarded.allowedLinks.end(), step) != guarded.allowedLinks.end()) {
            // Folders below an allowed link lie on its far side and are not checked.
            break;
        }
        struct stat status {};
        // lstat describes the link itself, where stat would describe its target.
        if (lstat(step.c_str(), &status) != 0) break;  // What is not there yet, the write makes.
        if (!S_ISLNK(status.st_mode)) continue;
        if (!KeepAside(step, "it is a symbolic link to another folder, which the game does not follow")) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        break;
    }
    return {};
}

}  // namespace

std::optional<FolderIdentity> IdentityOf(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return FolderIdentity{status.st_dev, status.st_ino};
}

FolderGuard::FolderGuard(const fs::path& folder, FolderIdentity identity) {
    Guards& guards = AllGuards();
    const std::scoped_lock lock(guards.mutex);
    guards.folders.push_back({this, AbsolutePath(folder), identity, {}});
}

FolderGuard::~FolderGuard() {
    Guards& guards = AllGuards();
    const std::scoped_lock lock(guards.mutex);
    std::erase_if(guards.folders, [this](const Guarded& guarded) { return guarded.owner == this; });
}

void AllowLinkedFolder(const fs::path& folder) {
    const fs::path absolute = AbsolutePath(folder);
    Guards& guards = AllGuards();
    const std::scoped_lock lock(guards.mutex);
    // Reaches only guards alive now, so a call made before the guard exists has no effect.
    for (Guarded& guarded : guards.folders) {
        if (IsWithin(absolute, guarded.folder)) guarded.allowedLinks.push_back(absolute);
    }
}

std::error_code CheckGuardedFolder(const fs::path& folder) {
    const fs::path absolute = AbsolutePath(folder);
    const std::optional<Guarded> guarded = GuardOf(absolute);
    if (!guarded) return {};
    // A folder that is gone has no identity, which also counts as a mismatch.
    if (IdentityOf(guarded->folder) != guarded->identity) {
        ++refusedForReplacedFolder;
        // The value must not be zero, or the code would read as success.
        return {1, replacedFolder};
    }
    return KeepLinksAside(*guarded, absolute);
}

bool IsReplacedFolder(std::error_code error) {
    return error.category() == replacedFolder;
}

std::uint64_t WritesRefusedForReplacedFolder() {
    return refusedForReplacedFolder.load();
}

}  // namespace platform
