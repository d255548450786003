#include "platform/json/Json.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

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
namespace {

/// SipHash with one round a block and three at the end: keyed, so that without the key nobody can pick names that
/// collide, and quick on the short names that objects have.
class NameHasher {
public:
    NameHasher() {
        std::random_device device;
        for (std::uint64_t& half : key) half = (std::uint64_t{device()} << 32) | device();
    }

    std::uint64_t operator()(std::string_view text) const {
        std::array<std::uint64_t, 4> v = {key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d,
                                          key[0] ^ 0x6c7967656e657261, key[1] ^ 0x7465646279746573};
        const std::size_t whole = text.size() / 8 * 8;
        for (std::size_t at = 0; at < whole; at += 8) Absorb(v, Word(text.data() + at, 8));
        Absorb(v, Word(text.data() + whole, text.size() - whole) | (std::uint64_t{text.size()} << 56));
        v[2] ^= 0xff;
        for (int round = 0; round < 3; ++round) Round(v);
        return v[0] ^ v[1] ^ v[2] ^ v[3];
    }

private:
    static std::uint64_t Word(const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        return word;
    }
    static void Absorb(std::array<std::uint64_t, 4>& v, std::uint64_t word) {
        v[3] ^= word;
        Round(v);
        v[0] ^= word;
    }
    static void Round(std::array<std::uint64_t, 4>& v) {
        v[0] += v[1];
        v[1] = std::rotl(v[1], 13) ^ v[0];
        v[0] = std::rotl(v[0], 32);
        v[2] += v[3];
        v[3] = std::rotl(v[3], 16) ^ v[2];
        v[0] += v[3];
        v[3] = std::rotl(v[3], 21) ^ v[0];
        v[2] += v[1];
        v[1] = std::rotl(v[1], 17) ^ v[2];
        v[2] = std::rotl(v[2], 32);
    }

    std::array<std::uint64_t, 2> key{};
};

}  // namespace

std::uint64_t HashName(std::string_view name) {
    static const NameHasher hasher;
    return hasher(name);
}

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
