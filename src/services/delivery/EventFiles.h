#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/routine/Routine.h"
#include "services/records/EventItem.h"

// Undelivered events wait in "EventData" under the data folder: a file for each page, named by the UTC time it was
// written, with one JSON object a line.
namespace ORV {

class WriteFileService {
public:
    /// Pages written in the same millisecond share a file. It does not wait for the disk, so a frame can afford it.
    static bool WriteFileSync(const std::filesystem::path& applicationFolder, const EventPage& page);
};

class ReadFileService {
public:
    using Send = std::function<engine::Routine(const EventPage& page, bool& delivered)>;

    /// Deletes the files that are too old, then sends each of the others as one batch and deletes it once delivered.
    static engine::Routine ReadFiles(std::filesystem::path applicationFolder, Send send, std::chrono::days limit);
    /// A file whose name is not a time never expires.
    static void DeleteExpired(const std::filesystem::path& applicationFolder, std::chrono::days limit);
    /// The events of a file's text. Lines that cannot be read are skipped with a warning.
    static EventPage ParseLines(std::string_view text, const std::filesystem::path& file);
};

}  // namespace ORV
