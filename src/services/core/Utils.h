#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace ORV {

/// Small helpers for the device, time and text.
class Utils {
public:
    static std::string GetPackageName();
    static bool IsOnline();

    static platform::Instant UtcNow();
    static platform::Instant LocalNow();
    static std::chrono::seconds GetUtcOffsetNow();
    /// The offset's whole hours: "5" at +5:30 and "-3" at -3:30.
    static std::string GetUtcOffsetString();

    /// These two count seconds from 2000-01-01 00:00.
    static double ConvertToUnixTime(platform::Instant instant);
    static platform::Instant ConvertFromUnixTime(double seconds);

    static int GetHours(float seconds);
    static int GetMinutes(float seconds);
    static int GetSeconds(float seconds);
    /// "05:00" below an hour, "1:15:00" from there on.
    static std::string FormatTime(int minutes);
    static std::string FormatTimeSecond(int seconds);

    static std::string_view Trim(std::string_view text);

    /// Nothing unless the text is a decimal integer that fits, with at most white space around it.
    template <class Integer>
    static std::optional<Integer> ParseInteger(std::string_view text) {
        text = Trim(text);
        Integer value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }

    /// Applying it twice gives the input back. Throws std::invalid_argument for an empty key.
    static std::u16string XOROperator(std::u16string_view input, std::u16string_view key);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    /// Throws std::invalid_argument unless the length is positive.
    static std::string GenerateRandomString(int length);
};

}  // namespace ORV
