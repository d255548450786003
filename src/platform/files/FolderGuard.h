#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

/// What a folder is, whatever it is called: the disk and the node that it is on. A folder that is moved away and
/// replaced by a copy keeps its name but not its identity.
struct FolderIdentity {
    dev_t device = 0;
    ino_t node = 0;

    bool operator==(const FolderIdentity&) const = default;
};

/// The identity of the folder that a path names, following links; nothing when there is none.
std::optional<FolderIdentity> IdentityOf(const std::filesystem::path& folder);

/// Keeps the file primitives to a folder as it was when this was made. While it lives, each write, append, deletion,
/// keeping aside and listing of a path below the folder first checks two things. The folder must still be the same
/// one: a folder put in its place, as a restored backup or a sync tool does, may belong to another copy of the game,
/// so nothing is written to it, and the call fails. And no folder between it and the file may be a symbolic link: the
/// game does not follow one out of its folder, so the link is kept aside, as a damaged file is, and the call goes on
/// in a real folder of that name.
class FolderGuard {
public:
    FolderGuard(const std::filesystem::path& folder, FolderIdentity identity);
    ~FolderGuard();
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;
};

/// Lets `folder`, below a guarded one, be a link: one that the player names, such as a shared folder.
void AllowLinkedFolder(const std::filesystem::path& folder);

/// The checks of FolderGuard, for a folder in which a file is to be changed or listed; no error for a folder that no
/// guard covers.
std::error_code CheckGuardedFolder(const std::filesystem::path& folder);

/// Whether an error says that a guarded folder was replaced, or is gone.
bool IsReplacedFolder(std::error_code error);

/// How many calls have found a guarded folder replaced since the program started.
std::uint64_t WritesRefusedForReplacedFolder();

}  // namespace platform
