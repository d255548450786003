#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/JsonFwd.h"
#include "platform/json/MemberMap.h"

// Maps plain records to and from JSON. A record lists its fields once, and needs no JSON header to do so:
//
//     struct ItemState {
//         int id = 0;
//         std::vector<int> uses;
//         void Fields(auto& field) { field("id", id); field("uses", uses); }
//     };
//
// Fields may be numbers, bools, enumerations (as numbers), texts, records, Json values, and optionals, vectors and
// text-keyed maps of these. A member that is absent or null keeps its default; unknown members are ignored.
namespace platform {

/// Text that is not JSON, or a value that does not fit its field. The message names the field.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = {});

    /// The same error, seen from the object or array that holds `step`.
    JsonError Within(std::string_view step) const;

private:
    std::string problem;
    std::string path;
};

/// Throws JsonError for malformed or absurdly deep text.
Json ParseJson(std::string_view text);

/// Compact unless `indent` is given. Invalid UTF-8 is replaced rather than thrown at.
std::string DumpJson(const Json& json, int indent = -1);

namespace json_detail {

struct AnyField {
    void operator()(const char*, auto&) const {}
};

template <class T>
concept Record = requires(T& record, AnyField& field) {
    record.Fields(field);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

void Require(bool holds, const char* expected);
std::int64_t ReadInteger(const Json& json, std::int64_t least, std::int64_t most);
/// The double with the fewest digits that still reads back as `value`, so 0.1f is written as 0.1.
double Shortest(float value);

}  // namespace json_detail

template <class T>
void ReadJson(const Json& json, T& value);

namespace json_detail {

/// Reads `member`, called `name`, into `value`; an error names the member.
template <class T>
void ReadNamed(const Json& member, std::string_view name, T& value) {
    try {
        ReadJson(member, value);
    } catch (const JsonError& error) {
        throw error.Within(name);
    }
}

}  // namespace json_detail

/// Reads the member `name` of an object into `value`, if it is there.
template <class T>
void ReadMember(const Json& object, const std::string& name, T& value) {
    const auto member = object.find(name);
    if (member != object.end()) json_detail::ReadNamed(*member, name, value);
}

template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace json_detail;
    if (json.is_null()) return;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        constexpr auto kMost = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), kMost));
    } else if constexpr (std::floating_point<T>) {
        Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Require(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (Optional<T>) {
        ReadJson(json, value.emplace());
    } else if constexpr (Record<T>) {
        Require(json.is_object(), "an object");
        auto read = [&json](const char* name, auto& field) { ReadMember(json, name, field); };
        value.Fields(read);
    } else if constexpr (Map<T>) {
        Require(json.is_object(), "an object");
        value.clear();
        for (auto member = json.begin(); member != json.end(); ++member)
            ReadNamed(*member, member.key(), value[member.key()]);
    } else {
        Require(json.is_array(), "a list");
        value.clear();
        for (const Json& element : json) {
            typename T::value_type item{};
            try {
                ReadJson(element, item);
            } catch (const JsonError& error) {
                throw error.Within("[" + std::to_string(value.size()) + "]");
            }
            value.push_back(std::move(item));
        }
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::same_as<T, float>) {
        return Shortest(value);
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        auto write = [&object](const char* name, const auto& field) { object[name] = ToJson(field); };
        const_cast<T&>(value).Fields(write);  // One field list serves reading and writing; `write` changes nothing.
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [name, item] : value) object[name] = ToJson(item);
        return object;
    } else {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

}  // namespace platform
