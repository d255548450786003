#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace ORV {

/// One named value of an event. Every value travels as text.
struct Parameter {
    std::string name;
    std::string value;

    Parameter() = default;
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, std::integral auto number) : Parameter(std::move(name), std::to_string(number)) {}
    /// At most 15 significant digits, with the device's decimal separator.
    Parameter(std::string name, double number);

    bool operator==(const Parameter&) const = default;

    void Fields(auto& field) {
        field("name", name);
        field("value", value);
    }
};

/// One analytics event: the unit of the queue, the batches and the offline files.
struct EventItem {
    std::string eventName;
    std::vector<Parameter> parameters;

    /// Appends it, after removing the first parameter of the same name.
    void AddParameter(Parameter parameter);

    bool operator==(const EventItem&) const = default;

    void Fields(auto& field) {
        field("eventName", eventName);
        field("parameters", parameters);
    }
};

using EventPage = std::vector<EventItem>;

}  // namespace ORV
