#include "platform/json/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Copying and printing a value recurse, so nesting from outside must be bounded.
constexpr int kMaxDepth = 100;

/// Builds the value as the library's own parser does, but refuses to go deeper than kMaxDepth. The text is read once,
/// from the start, so the problem that comes first is the one reported.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit BoundedDomParser(Json& result) : json_sax_dom_parser(result) {}

    bool start_object(std::size_t size) {
        Deeper();
        return json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size) {
        Deeper();
        return json_sax_dom_parser::start_array(size);
    }
    bool end_object() {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth;
        return json_sax_dom_parser::end_array();
    }

private:
    void Deeper() {
        if (++depth > kMaxDepth) throw JsonError("nested too deeply");
    }

    int depth = 0;
};

/// What the parser found wrong and where, without the piece of the text that it quotes, which may be a secret.
std::string Unquoted(std::string_view problem) {
    size_t cut = problem.find("; last read: ");
    if (cut == std::string_view::npos) cut = problem.find(" '");
    return std::string(problem.substr(0, cut));
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path) {}

JsonError JsonError::Within(std::string_view step) const {
    const bool needsDot = !path.empty() && path.front() != '[';
    return JsonError(problem, fmt::format("{}{}{}", step, needsDot ? "." : "", path));
}

Json ParseJson(std::string_view text) {
    Json json;
    BoundedDomParser parser(json);
    try {
        Json::sax_parse(text, &parser);
    } catch (const Json::exception& error) {
        throw JsonError(fmt::format("not JSON: {}", Unquoted(error.what())));
    }
    return json;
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
