#include "platform/desktop/AnalyticsJournal.h"

#include <utility>

#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/desktop/Completions.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/outside/Device.h"

namespace platform {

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

void AnalyticsJournal::TrackEvent(std::string_view token) {
    Add({{"attribution", token}});
}

void AnalyticsJournal::TrackAdRevenue(const AdRevenue& revenue) {
    Json entry = {{"adRevenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"source", revenue.source},
                  {"network", revenue.network},
                  {"unit", revenue.unit}};
    if (!revenue.placement.empty()) entry["placement"] = revenue.placement;
    Add(std::move(entry));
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
    if (!error && size + unwritten.size() > kFileLimit) std::filesystem::rename(file, file.string() + ".1", error);
    error = AppendToFile(file, unwritten);
    if (!error) {
        unwritten.clear();
        failing = false;
        return;
    }
    // The lines wait for the next flush, as on a full disk, keeping the latest within the limit.
    if (!std::exchange(failing, true)) ReportWriteFailure("Cannot write " + file.string(), error);
    if (unwritten.size() > kFileLimit) {
        const size_t cut = unwritten.find('\n', unwritten.size() - kFileLimit);
        unwritten.erase(0, cut == std::string::npos ? unwritten.size() : cut + 1);
    }
}

void AnalyticsJournal::Add(Json entry) {
    entry["time"] = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()).time_since_epoch().count();
    const std::string line = DumpJson(entry) + '\n';
    if (unwritten.size() + line.size() > kFileLimit) Flush();
    unwritten += line;
}

}  // namespace platform
