/*
 * Gathers small stateless helpers: questions to the platform about the device, network and clock,
 * and calculations on time and text. The platform is asked anew at each call and nothing is
 * cached, so two calls in a row can give different answers. The random string and the hash rest on
 * the platform's hash functions.
 */
#include "services/core/Utils.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "platform/Hash.h"
#include "platform/Services.h"
#include "platform/net/Reachability.h"
#include "platform/outside/Device.h"

namespace ORV {
namespace {

using namespace std::chrono;

// Zero on this scale is 946684800 in seconds since 1970.
constexpr platform::Instant kEpoch = sys_days(year(2000) / 1 / 1);
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Leaves the hours out while they are zero: 125 gives "02:05" and 3725 gives "1:02:05".
std::string FormatClock(std::int64_t seconds) {
    const auto twoDigits = [](std::int64_t part) {
        // A sign printed by the format would count towards the two digits, so it is put in front
        // separately.
        return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part));
    };
    const std::string tail = twoDigits(seconds % kHour / kMinute) + ":" + twoDigits(seconds % kMinute);
    return seconds / kHour == 0 ? tail : fmt::format("{}:{}", seconds / kHour, tail);
}

}  // namespace

std::string Utils::GetPackageName() {
    return engine::Platform().Device().Info().appIdentifier;
}

bool Utils::IsOnline() {
    return engine::Platform().Network().IsReachable();
}

platform::Instant Utils::UtcNow() {
    return engine::Platform().Clock().UtcNow();
}

platform::Instant Utils::LocalNow() {
    return engine::Platform().Clock().LocalNow();
}

seconds Utils::GetUtcOffsetNow() {
    return engine::Platform().Clock().LocalOffset();
}

std::string Utils::GetUtcOffsetString() {
    // The cast cuts towards zero; rounding down would turn -3:30 into -4.
    return std::to_string(duration_cast<hours>(GetUtcOffsetNow()).count());
}

double Utils::ConvertToUnixTime(platform::Instant instant) {
    return duration<double>(instant - kEpoch).count();
}

platform::Instant Utils::ConvertFromUnixTime(double seconds) {
    // Rounds to the nearest microsecond, because a double may lie a hair below the value that was
    // meant.
    return kEpoch + round<microseconds>(duration<double>(seconds));
}

int Utils::GetHours(float seconds) {
    return static_cast<int>(seconds / kHour);
}

int Utils::GetMinutes(float seconds) {
    // The fmod drops whole hours: 3725 seconds are 62.08 minutes, which leaves 2.
    return static_cast<int>(std::fmod(seconds / kMinute, kMinute));
}

int Utils::GetSeconds(float seconds) {
    return static_cast<int>(std::fmod(seconds, kMinute));
}

std::string Utils::FormatTime(int minutes) {
    // Widened before the multiplication, as an int would overflow above 35791394 minutes.
    return FormatClock(std::int64_t{minutes} * kMinute);
}

std::string Utils::FormatTimeSecond(int seconds) {
    return FormatClock(seconds);
}

std::string_view Utils::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank text has no first character to count from, so it returns early with an empty view. The
    // result points into the argument's text and must not outlive it.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::u16string Utils::XOROperator(std::u16string_view input, std::u16string_view key) {
    if (key.empty()) throw std::invalid_argument("The XOR key is empty");
    std::u16string result(input);
    // The key repeats along the input: with three units in the key, index 4 uses key[1].
    for (size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return platform::Sha256Hex(rawNonce);
}

std::string Utils::GenerateRandomString(int length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // The alphabet has 64 characters, so exactly four of the 256 byte values lead to each. With 63
    // the remainder would favour the first ones.
    static_assert(256 % kAlphabet.size() == 0, "every character must be equally likely");
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce;
    for (const unsigned char byte : platform::RandomBytes(length)) nonce += kAlphabet[byte % kAlphabet.size()];
    return nonce;
}

}  // namespace ORV
