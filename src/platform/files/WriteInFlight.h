#pragma once

#include <chrono>

namespace platform {

/// Marks a write that a quick end of the program must not cut in two: while one is alive, EndBetweenWrites waits for
/// it. Cheap enough to take for every write; may be taken on any thread, nested, and by several threads at once.
class WriteInFlight {
public:
    WriteInFlight();
    ~WriteInFlight();
    WriteInFlight(const WriteInFlight&) = delete;
    WriteInFlight& operator=(const WriteInFlight&) = delete;
};

/// A program that always has a write in flight for this long is taken as stuck, and ends in the middle of one.
constexpr std::chrono::seconds kLongestWrite{20};

/// Ends the process with `status` at the first moment that no write is in flight: at once if none is, else as the
/// last one ends, or after kLongestWrite at the latest. Never returns; meant for a thread that has nothing else to do.
[[noreturn]] void EndBetweenWrites(int status);

}  // namespace platform
