#include "platform/files/WriteInFlight.h"

#include <unistd.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

constexpr int kNoEnd = -1;

// The ender asks for its end before it looks at the count, and a writer lowers the count before it looks for an end:
// in sequential consistency one of the two sees the other, so that the end is never missed.
std::atomic<int> writesInFlight{0};
std::atomic<int> endStatus{kNoEnd};

}  // namespace

WriteInFlight::WriteInFlight() {
    ++writesInFlight;
}

WriteInFlight::~WriteInFlight() {
    if (--writesInFlight != 0) return;
    const int status = endStatus.load();
    if (status != kNoEnd) _exit(status);
}

void EndBetweenWrites(int status) {
    endStatus.store(status);
    if (writesInFlight.load() == 0) _exit(status);
    std::this_thread::sleep_for(kLongestWrite);
    _exit(status);
}

}  // namespace platform
