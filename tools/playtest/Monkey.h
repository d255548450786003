#pragma once

#include <string>

#include "platform/json/JsonFwd.h"
#include "playtest/Session.h"

namespace playtest {

struct MonkeyOptions {
    int inputs = 10'000;
    /// A level such as "3-12"; empty for a new save.
    std::string progress;
    int jobs = 0;
};

/// Throws random taps, drags, back keys, pauses, clock jumps, restarts and outside faults at the game. It reports any
/// crash, logged error, negative currency, save that the next start could not read, and screen from which the menu
/// could not be reached.
platform::Json RunMonkeys(const SessionOptions& session, const MonkeyOptions& options);

}  // namespace playtest
