#pragma once

#include <filesystem>

#include "platform/json/JsonFwd.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/Attribution.h"

namespace platform {

class Completions;
class Device;
class WallClock;

/// Analytics and attribution as a local file with one JSON object a line. A full file is renamed to "<file>.1",
/// replacing the one before, so the two never take much more than twice the limit. No secret reaches it: its texts
/// are masked as the log's lines are, and an attribution event is named by its milestone, never by its token.
class AnalyticsJournal final : public Analytics, public Attribution {
public:
    static constexpr size_t kFileLimit = 1 << 20;

    AnalyticsJournal(std::filesystem::path file, const WallClock& clock, Device& device, Completions& completions)
        : file(std::move(file)), clock(clock), device(device), completions(completions) {}
    ~AnalyticsJournal() override { Flush(); }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void TrackEvent(std::string_view token, std::string_view milestone) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void GetAttributionId(Answer done) override;
    void GetSdkVersion(Answer done) override;

    /// Appends the lines collected so far. Those that cannot be written wait for the next flush, the latest of them
    /// within the limit.
    void Flush();

private:
    /// Appends the entry, stamped with the time, every text of it masked as the log masks its lines.
    void Add(const Json& entry);

    std::filesystem::path file;
    const WallClock& clock;
    Device& device;
    Completions& completions;
    std::string unwritten;
    bool failing = false;
};

}  // namespace platform
