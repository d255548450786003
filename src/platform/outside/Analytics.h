#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The analytics service: named events with parameters, and properties of the player.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace platform
