#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct LogState {
    LogState() {
        logger.set_pattern("%T %^%l%$: %v");
        logger.set_level(spdlog::level::trace);
    }

    std::mutex mutex;
    spdlog::logger logger{"brinehall", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Level least = Log::Level::Warning;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr std::array kSinkLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

/// The length of the UTF-8 sequence that starts at `at`, or 0 if none does. Overlong forms, surrogates and code points
/// beyond U+10FFFF are refused.
size_t SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    const auto follows = [&](size_t i, unsigned least = 0x80, unsigned most = 0xbf) {
        return byte(i) >= least && byte(i) <= most;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return follows(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const bool second = lead == 0xe0 ? follows(1, 0xa0) : lead == 0xed ? follows(1, 0x80, 0x9f) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const bool second = lead == 0xf0 ? follows(1, 0x90) : lead == 0xf4 ? follows(1, 0x80, 0x8f) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

/// Adds one UTF-8 sequence, or one stray byte, as it may be shown.
void AppendShown(std::string& shown, std::string_view piece, bool isUtf8) {
    const auto lead = static_cast<unsigned char>(piece[0]);
    // C1 controls, U+0080 to U+009F, are the two bytes C2 80 to C2 9F.
    if (isUtf8 && lead == 0xc2 && static_cast<unsigned char>(piece[1]) < 0xa0) {
        shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(piece[1]));
    } else if (isUtf8 && lead >= ' ' && lead != 0x7f) {
        shown += piece;
    } else if (lead == '\n') {
        shown += "\\n";
    } else if (lead == '\r') {
        shown += "\\r";
    } else if (lead == '\t') {
        shown += "\\t";
    } else {
        shown += fmt::format("\\x{:02x}", lead);
    }
}

/// The line as any sink may show it. Control characters and bytes that are not UTF-8 are written as escapes, so that
/// text from outside can neither start a line of its own, steer a terminal, nor spoil the encoding of the log.
std::string Printable(std::string line) {
    if (std::ranges::all_of(line, [](char c) { return c >= ' ' && c < '\x7f'; })) return line;
    std::string shown;
    shown.reserve(line.size() + line.size() / 4);
    for (size_t at = 0; at < line.size();) {
        const size_t length = SequenceAt(line, at);
        const std::string_view piece = std::string_view(line).substr(at, std::max<size_t>(length, 1));
        AppendShown(shown, piece, length > 0);
        at += piece.size();
    }
    return shown;
}

}  // namespace

void Log::SetLevel(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().least = level;
}

// Every sink takes the same printable line.
void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    const bool isCaptured =
        std::ranges::any_of(state.captures, [level](const LogCapture* c) { return level >= c->least; });
    if (!isCaptured && level < state.least) return;
    const std::string line = Printable(fmt::vformat(format, args));
    for (LogCapture* capture : state.captures) {
        if (level >= capture->least) capture->lines.push_back(line);
    }
    if (level >= state.least) state.logger.log(kSinkLevels.at(static_cast<size_t>(level)), line);
}

LogCapture::LogCapture(Log::Level least) : least(least) {
    const std::scoped_lock lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().captures, this);
}

std::vector<std::string> LogCapture::Take() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(lines, {});
}

}  // namespace platform
