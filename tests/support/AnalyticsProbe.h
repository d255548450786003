#pragma once

#include <fmt/format.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "services/delivery/EventBackgroundService.h"

namespace support {

/// Takes the entries of "analytics.jsonl", as JSON without their time.
inline std::vector<std::string> TakeJournal(platform::Services& services) {
    services.Flush();
    const std::filesystem::path file = services.DataFolder() / "analytics.jsonl";
    std::istringstream lines(platform::ReadFile(file).value_or(""));
    platform::DeleteFile(file);
    std::vector<std::string> entries;
    for (std::string line; std::getline(lines, line);) {
        platform::Json entry = platform::ParseJson(line);
        entry.erase("time");
        entries.push_back(entry.dump());
    }
    return entries;
}

/// Takes the events that wait for the back end, each as "name key=value key=value ".
inline std::vector<std::string> TakeBackEndEvents() {
    std::vector<std::string> events;
    for (const ORV::EventItem& event : std::exchange(ORV::EventBackgroundService::Queue(), {})) {
        std::string& text = events.emplace_back(event.eventName + " ");
        for (const ORV::Parameter& parameter : event.parameters)
            text += fmt::format("{}={} ", parameter.name, parameter.value);
    }
    return events;
}

}  // namespace support
