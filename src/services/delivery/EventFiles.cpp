/*
 * Stores undelivered event pages as files of JSON lines and plays them back later. WriteFileSync
 * names a file with StampOf, and DeleteExpired judges its age from that name alone, so the two
 * must agree on the format. ReadFiles removes expired files, parses each remaining one with
 * ParseLines and hands the events to the given send routine, whose answer decides whether the file
 * goes. No state is held in memory between calls; the folder is the only record of what is still
 * to be delivered.
 */
#include "services/delivery/EventFiles.h"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "services/core/Constants.h"
#include "services/core/LogUtil.h"
#include "services/core/Utils.h"

namespace ORV {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// 7:08:09.042 on 5 March 2024 becomes "20240305_070809_042". Every part is padded with zeros to a
// fixed width, and DeleteExpired relies on this to compare stamps as text.
std::string StampOf(platform::Instant instant) {
    const auto second = floor<seconds>(instant);
    return fmt::format("{:%Y%m%d_%H%M%S}_{:03}", fmt::gmtime(second.time_since_epoch().count()),
                       floor<milliseconds>(instant - second).count());
}

std::optional<platform::Instant> ParseStamp(const std::string& stamp) {
    std::tm parts{};
    const char* rest = strptime(stamp.c_str(), "%Y%m%d_%H%M%S_", &parts);
    const std::optional<int> fraction = rest ? Utils::ParseInteger<int>(rest) : std::nullopt;
    if (!fraction) return std::nullopt;
    const platform::Instant instant(seconds(timegm(&parts)) + milliseconds(*fraction));
    // Formatting the result again rejects what the parser lets through. "20240231_000000_000" is
    // read as 2 March, gives another stamp and so is no time; a fraction without its leading zeros
    // fails in the same way.
    return StampOf(instant) == stamp ? std::optional(instant) : std::nullopt;
}

/// The event as the log would show it: what came from outside may hold a secret, and the files outlast the run.
EventItem Masked(EventItem event) {
    // The event is a copy, so the page in memory keeps its full text. A replay from the file sends
    // the masked text.
    event.eventName = Log::MaskedAndEscaped(event.eventName);
    for (Parameter& parameter : event.parameters) {
        parameter.name = Log::MaskedAndEscaped(parameter.name);
        parameter.value = Log::MaskedAndEscaped(parameter.value);
    }
    return event;
}

// Through the file primitives, which keep to the data folder that the game locked and follow no link out of it.
void Delete(const fs::path& file) {
    if (!platform::DeleteFile(file)) Log::Warning("Failed to delete file {}", file.string());
}

}  // namespace

bool WriteFileService::WriteFileSync(const fs::path& applicationFolder, const EventPage& page) {
    if (page.empty()) return false;
    std::string lines;
    // Every event ends with a line break, the last one too, so that a page appended to the same
    // file starts on a line of its own.
    for (const EventItem& event : page) lines += platform::ToJsonText(Masked(event)) + '\n';
    const fs::path file = applicationFolder / Constants::EventFolder / (StampOf(Utils::UtcNow()) + ".jsonl");
    const std::error_code error = platform::AppendToFile(file, lines);
    if (error) platform::ReportWriteFailure(fmt::format("Write file error: {}", file.string()), error);
    return !error;
}

engine::Routine ReadFileService::ReadFiles(fs::path applicationFolder, Send send, days limit) {
    const fs::path folder = applicationFolder / Constants::EventFolder;
    if (!platform::FileExists(folder)) co_return Log::Debug("Folder not found: {}", folder.string());

    DeleteExpired(applicationFolder, limit);
    for (const fs::path& file : platform::ListFiles(folder)) {
        // A file that cannot be read, or holds no readable event, is neither sent nor deleted here
        // and stays until it expires. The text is kept to compare with the file after the send; if
        // the file has grown, it stays and is sent again as a whole.
        const std::string text = platform::ReadFile(file).value_or("");
        const EventPage page = ParseLines(text, file);
        bool delivered = false;
        if (!page.empty()) co_await send(page, delivered);
        // A pause may have added to the file while it was being sent.
        if (delivered && platform::ReadFile(file) == text) Delete(file);
        co_await engine::NextFrame();  // One file a frame, even when every send fails at once.
    }
}

void ReadFileService::DeleteExpired(const fs::path& applicationFolder, days limit) {
    const platform::Instant now = Utils::UtcNow();
    // With a limit of 15 days, on 16 March 2024 at 07:08:09.042 this is "20240301_070809_042"; a
    // file with exactly that stamp is kept.
    const std::string oldestKept = StampOf(now - limit);
    for (const fs::path& file : platform::ListFiles(applicationFolder / Constants::EventFolder)) {
        const std::string stamp = file.stem();
        // The cheap comparison comes first, so only names that sort as old are parsed. The parsing
        // spares names such as "1", which sort low without being a time.
        if (stamp < oldestKept && ParseStamp(stamp)) Delete(file);  // Stamps sort as their times do.
    }
}

EventPage ReadFileService::ParseLines(std::string_view text, const fs::path& file) {
    EventPage page;
    while (!text.empty()) {
        // The line break is counted in, so each pass removes at least one character and the loop
        // ends. "ab\ncd" gives 3 and then 2: without a break the search returns npos, and the
        // minimum picks the rest of the text.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = Utils::Trim(text.substr(0, end));
        text.remove_prefix(end);
        if (line.empty()) continue;
        try {
            auto event = platform::FromJsonText<std::optional<EventItem>>(line);
            event ? page.push_back(std::move(*event)) : Log::Warning("Not DeserializeObject");
        } catch (const platform::JsonError& error) {
            Log::Warning("Deserialize line failed in file {}: {}", file.string(), error.what());
        }
    }
    return page;
}

}  // namespace ORV
