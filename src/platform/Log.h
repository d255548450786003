#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The program's log. An error means a defect or damaged data, and fails any test or playtest that does not expect
/// it; what can happen in ordinary use (no network, no video ready) is at most a warning.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error, Off };

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// The least level that reaches standard error. It starts at Warning.
    static void SetLevel(Level level);

    /// From now on, `secret` is shown as "[secret]" wherever a line would hold it: as it is, in another case, escaped
    /// as JSON or in an address, broken across lines, or in base64 (see SecretMask). Texts shorter than
    /// kShortestSecret cannot be told from ordinary words, and are not taken. No secret is ever let go; should they
    /// outgrow what the log keeps for them, the log shows no more lines.
    static void AddSecret(std::string_view secret);
    static constexpr size_t kShortestSecret = 6;

    /// The text as a line would show it: secrets hidden, then control, format and separator characters and bytes that
    /// are not UTF-8 escaped (see Printable).
    static std::string MaskedAndEscaped(std::string_view text);
    /// Whether the text holds a secret that the log has taken, in any form that it would hide. Once the log has fallen
    /// silent, any text may, and this is true.
    static bool HoldsSecret(std::string_view text);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Collects the lines logged at or above a level for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(Log::Level least = Log::Level::Error);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines collected since the last call.
    std::vector<std::string> Take();

private:
    friend class Log;
    Log::Level least;
    std::vector<std::string> lines;
};

}  // namespace platform
