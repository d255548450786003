/*
 * Filters, masks and escapes log lines, then hands them to standard error and to the live
 * captures. One state, guarded by one mutex, holds the level, the captures and the secrets. A line
 * is formatted first, then searched for secrets, then made printable. Once the secrets take too
 * many bytes, a fixed notice replaces every line.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "platform/Printable.h"
#include "platform/SecretMask.h"

namespace platform {
namespace {

struct LogState {
    LogState() {
        logger.set_pattern("%T %^%l%$: %v");
        logger.set_level(spdlog::level::trace);
    }

    std::mutex mutex;
    // This sink does no locking of its own, so the logger may be used only with `mutex` held.
    spdlog::logger logger{"brinehall", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Level least = Log::Level::Warning;
    std::vector<LogCapture*> captures;
    SecretMask secrets;
    /// Set once the secrets outgrow kMostSecretBytes: from then on no line can be shown safely.
    bool isSilenced = false;
};

// Far beyond what a player's tokens take; a secret is never dropped to make room, the log falls silent instead.
constexpr size_t kMostSecretBytes = 64 << 20;
constexpr std::string_view kSecretShown = "[secret]";
constexpr std::string_view kSilenced = "[hidden: the log holds more secrets than it can search]";

LogState& State() {
    // Built at the first use, so that code run during static initialisation can log too.
    static LogState state;
    return state;
}

static_assert(Log::kShortestSecret == SecretMask::kShortestSecret);

// Indexed by `Log::Level`. `Off` has no entry, and serves only as a threshold above the other
// four.
constexpr std::array kSinkLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

}  // namespace

void Log::AddSecret(std::string_view secret) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Once silent, the log needs no more secrets.
    if (state.isSilenced || !state.secrets.Add(secret) || state.secrets.Bytes() <= kMostSecretBytes) return;
    state.isSilenced = true;
    // Goes straight to the logger, whatever the least level: `Write` would lock the mutex that is
    // already held here.
    state.logger.log(spdlog::level::err, "The log holds more secrets than it can keep, and shows no more lines");
}

std::string Log::MaskedAndEscaped(std::string_view text) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Secrets are hidden before escaping, which could change the characters they are found by.
    return state.isSilenced ? std::string(kSilenced) : Printable(state.secrets.Hidden(text, kSecretShown));
}

bool Log::HoldsSecret(std::string_view text) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    return state.isSilenced || state.secrets.Holds(text);
}

void Log::SetLevel(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().least = level;
}

// Every sink takes the same printable line.
void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    LogState& state = State();
    // Held while the arguments are formatted, so their formatters must not log.
    const std::scoped_lock lock(state.mutex);
    const bool isCaptured =
        std::ranges::any_of(state.captures, [level](const LogCapture* c) { return level >= c->least; });
    // A capture may ask for lower levels than standard error shows; a line that neither wants is
    // not even formatted.
    if (!isCaptured && level < state.least) return;
    const std::string line = state.isSilenced
                                 ? std::string(kSilenced)
                                 : Printable(state.secrets.Hidden(fmt::vformat(format, args), kSecretShown));
    for (LogCapture* capture : state.captures) {
        if (level >= capture->least) capture->lines.push_back(line);
    }
    if (level >= state.least) state.logger.log(kSinkLevels.at(static_cast<size_t>(level)), line);
}

LogCapture::LogCapture(Log::Level least) : least(least) {
    const std::scoped_lock lock(State().mutex);
    // The log keeps this address, which is why a capture cannot be copied.
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(State().mutex);
    // Taken out under the lock, so that no `Write` on another thread reaches a capture that is
    // gone.
    std::erase(State().captures, this);
}

std::vector<std::string> LogCapture::Take() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(lines, {});
}

}  // namespace platform
