#pragma once

#include <filesystem>

#include "platform/outside/CloudDatabase.h"

namespace platform {

class Completions;
class Reachability;

/// The cloud as a folder with one JSON file for each user. The work is done at once, so that quitting loses no
/// upload, and answered on a later frame. Like a real service, it fails while offline.
class FolderCloudDatabase final : public CloudDatabase {
public:
    /// Clears what this machine's writes left in the folder when they were stopped.
    FolderCloudDatabase(std::filesystem::path folder, const Reachability& network, Completions& completions);

    void Read(const std::string& userId, std::function<void(Snapshot)> done) override;
    void Write(const std::string& userId, std::string json, Done done) override;
    void Remove(const std::string& userId, Done done) override;

private:
    /// Nothing when the node is out of reach or the id cannot name a file.
    std::optional<std::filesystem::path> NodeFile(const std::string& userId) const;
    void Answer(Done done, bool succeeded);

    std::filesystem::path folder;
    const Reachability& network;
    Completions& completions;
};

}  // namespace platform
