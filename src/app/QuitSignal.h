#pragma once

#include <chrono>

namespace app {

/// How long the program has to quit of its own accord once a quit signal has come.
constexpr std::chrono::milliseconds kQuitGrace{900};

/// From here on SIGTERM and SIGINT ask the program to quit, as closing its window does, and it ends within kQuitGrace
/// whatever it is doing: if it is still running by then, stuck in a long task or a blocking call, it ends at once,
/// with the status 128 + the signal. Every file is written under a temporary name and then renamed, so an end at once
/// loses nothing that was written before it. A second signal ends it at once too. Calling this again in the same
/// process changes nothing.
void CatchQuitSignals();

/// Whether a quit signal has come.
bool IsQuitSignalled();

}  // namespace app
