#include "platform/json/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Copying and printing a value recurse, so nesting from outside must be bounded.
constexpr int kMaxDepth = 100;

void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw JsonError("nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path) {}

JsonError JsonError::Within(std::string_view step) const {
    const bool needsDot = !path.empty() && path.front() != '[';
    return JsonError(problem, fmt::format("{}{}{}", step, needsDot ? "." : "", path));
}

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

void Require(bool holds, const char* expected) {
    if (!holds) throw JsonError(fmt::format("expected {}", expected));
}

std::int64_t ReadInteger(const Json& json, std::int64_t least, std::int64_t most) {
    constexpr double kLargestExactDouble = 0x1p53;
    Require(json.is_number(), "a whole number");
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        Require(number == std::trunc(number) && std::abs(number) <= kLargestExactDouble, "a whole number");
    }
    const bool wraps = json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX;
    const auto number = json.get<std::int64_t>();
    if (wraps || number < least || number > most) throw JsonError(fmt::format("expected {} to {}", least, most));
    return number;
}

double Shortest(float value) {
    const std::string digits = fmt::format("{}", value);
    double result = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // The digits of the largest float lie just above it, and would be refused when read back.
    return std::abs(result) > std::numeric_limits<float>::max() ? value : result;
}

}  // namespace json_detail
}  // namespace platform
