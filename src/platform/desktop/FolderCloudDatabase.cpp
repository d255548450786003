/*
 * Keeps each user's cloud data in a file of its own and reports results through the completion
 * queue. Read, Write and Remove first ask NodeFile for the path; without one they touch no file
 * and answer with failure. Otherwise the file work is finished before the call returns, and only
 * the answer waits.
 */
#include "platform/desktop/FolderCloudDatabase.h"

#include "platform/Log.h"
#include "platform/desktop/Completions.h"
#include "platform/files/Files.h"
#include "platform/files/FolderGuard.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/net/Reachability.h"

namespace platform {

FolderCloudDatabase::FolderCloudDatabase(std::filesystem::path folder, const Reachability& network,
                                         Completions& completions)
    : folder(std::move(folder)), network(network), completions(completions) {
    // The settings name it, and a link is one way to put it on a disk that machines share.
    AllowLinkedFolder(this->folder);
    ClearStaleTemporaries(this->folder);
}

void FolderCloudDatabase::Read(const std::string& userId, std::function<void(Snapshot)> done) {
    // Stays failed when NodeFile gives no path, so being offline is not taken for a new user.
    Snapshot snapshot{.failed = true};
    if (const auto file = NodeFile(userId)) {
        std::string problem;
        snapshot.json = ReadFile(*file, kLargestDataFile, problem);
        // Only a file that is known to be absent means a new user; anything else must not invite an overwrite.
        std::error_code error;
        snapshot.failed = !snapshot.json && (std::filesystem::exists(*file, error) || error);
        if (snapshot.failed && !error) Log::Error("Cannot read the cloud copy {}: {}", file->string(), problem);
    }
    // The answer carries what was read at the time of the call, even if a Write follows before it
    // is delivered.
    completions.Post([done, snapshot] { done(snapshot); });
}

void FolderCloudDatabase::Write(const std::string& userId, std::string json, Done done) {
    const auto file = NodeFile(userId);
    // Having no path is not an error here, so the warning is skipped, but the answer below is
    // still false.
    const std::error_code error = file ? TryWriteFile(*file, json) : std::error_code();
    if (error) Log::Warning("Cannot write the cloud copy {}: {}", file->string(), error.message());
    Answer(std::move(done), file && !error);
}

void FolderCloudDatabase::Remove(const std::string& userId, Done done) {
    const auto file = NodeFile(userId);
    Answer(std::move(done), file && DeleteFile(*file));
}

std::optional<std::filesystem::path> FolderCloudDatabase::NodeFile(const std::string& userId) const {
    if (!network.IsReachable() || !IsPlainFileName(userId)) return std::nullopt;
    return folder / (userId + ".json");
}

void FolderCloudDatabase::Answer(Done done, bool succeeded) {
    // An empty callback is allowed, and then nothing is queued.
    if (done) completions.Post([done = std::move(done), succeeded] { done(succeeded); });
}

}  // namespace platform
