#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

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

}  // namespace

void Log::SetLevel(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().least = level;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    for (LogCapture* capture : state.captures) {
        if (level >= capture->least) capture->lines.push_back(fmt::vformat(format, args));
    }
    if (level >= state.least) state.logger.log(kSinkLevels.at(static_cast<size_t>(level)), fmt::vformat(format, args));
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
