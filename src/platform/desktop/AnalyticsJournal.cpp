#include "platform/desktop/AnalyticsJournal.h"

#include <utility>

#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/desktop/Completions.h"
#include "platform/files/Files.h"
#include "platform/files/FolderGuard.h"
#include "platform/json/Json.h"
#include "platform/outside/Device.h"

namespace platform {
namespace {

/// Every text of the entry, its names too, as the log would show it, secrets hidden. Each text is masked by itself, so
/// that the line stays whole JSON whatever the mask takes out.
Json Masked(const Json& entry) {
    if (entry.is_string()) return Log::MaskedAndEscaped(entry.get<std::string>());
    if (entry.is_array()) {
        Json masked = Json::array();
        for (const Json& element : entry) masked.push_back(Masked(element));
        return masked;
    }
    if (!entry.is_object()) return entry;
    Json masked = Json::object();
    for (const auto& [name, value] : entry.items()) masked[Log::MaskedAndEscaped(name)] = Masked(value);
    return masked;
}

}  // namespace

void AnalyticsJournal::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    Add({{"event", name}, {"parameters", values}});
}

void AnalyticsJournal::SetUserProperty(std::string_view name, std::string_view value) {
    Add({{"property", name}, {"value", value}});
}

// A token may be a secret of the settings, and one of six characters is found again from any digest of it, so the
// journal keeps no form of it.
void AnalyticsJournal::TrackEvent(std::string_view /*token*/, std::string_view milestone) {
    Add({{"attribution", milestone}});
}

void AnalyticsJournal::TrackAdRevenue(const AdRevenue& revenue) {
    Json entry = {{"adRevenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"source", revenue.source},
                  {"network", revenue.network},
                  {"unit", revenue.unit}};
    if (!revenue.placement.empty()) entry["placement"] = revenue.placement;
    Add(entry);
}

void AnalyticsJournal::GetAttributionId(Answer done) {
    completions.Post([this, done] { done(device.Info().uniqueId); });
}

void AnalyticsJournal::GetSdkVersion(Answer done) {
    completions.Post([done] { done("1.0.0"); });
}

void AnalyticsJournal::Flush() {
    if (unwritten.empty()) return;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const bool isFull = !error && size + unwritten.size() > kFileLimit;
    // A folder put in the place of the game's is not the game's to rotate in, and a full file that cannot be rotated is
    // added to no more, so that the two keep within their limits.
    error = isFull ? CheckGuardedFolder(file.parent_path()) : std::error_code();
    std::string failure = "Cannot write " + file.string();
    if (isFull && !error) {
        const std::string rotated = file.string() + ".1";
        std::filesystem::rename(file, rotated, error);
        if (error) failure = "Cannot make room in " + file.string() + " by moving it to " + rotated;
    }
    if (!error) error = AppendToFile(file, unwritten);
    if (!error) {
        unwritten.clear();
        failing = false;
        return;
    }
    // The lines wait for the next flush, as on a full disk, keeping the latest within the limit.
    if (!std::exchange(failing, true)) ReportWriteFailure(failure, error);
    if (unwritten.size() > kFileLimit) {
        const size_t cut = unwritten.find('\n', unwritten.size() - kFileLimit);
        unwritten.erase(0, cut == std::string::npos ? unwritten.size() : cut + 1);
    }
}

void AnalyticsJournal::Add(const Json& entry) {
    Json masked = Masked(entry);
    masked["time"] = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()).time_since_epoch().count();
    const std::string line = DumpJson(masked) + '\n';
    if (unwritten.size() + line.size() > kFileLimit) Flush();
    unwritten += line;
}

}  // namespace platform
