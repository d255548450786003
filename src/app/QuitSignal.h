#pragma once

#include <chrono>

namespace app {

/// How long the program has to quit of its own accord once a quit signal has come.
constexpr std::chrono::milliseconds kQuitGrace{900};

/// From here on SIGTERM and SIGINT ask the program to quit, as closing its window does, and it ends soon whatever it is
/// doing: if it is still running after kQuitGrace, stuck in a long task or a blocking call, it ends with the status
/// 128 + the signal at the first moment that no file is being written, or platform::kLongestWrite later at the latest
/// (platform::EndBetweenWrites), so that a quit whose writes outlast the grace keeps them whole. A file that is
/// replaced whole is written under a temporary name and then renamed, so an end leaves it as it was before or after;
/// writes kept to be tried again, as on a full disk, are lost. A second signal ends it at once, in a write or not: then
/// the analytics journal and the undelivered events, which are added to in place, may lose a line that was being
/// written. Calling this again in the same process changes nothing.
void CatchQuitSignals();

/// Whether a quit signal has come.
bool IsQuitSignalled();

}  // namespace app
