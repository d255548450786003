/*
 * Runs the queued callbacks, emptying the queue first so that one posted by a running callback
 * waits for the next call.
 */
#include "platform/desktop/Completions.h"

#include <utility>

#include "platform/Log.h"

namespace platform {

void Completions::Deliver() {
    for (const auto& completion : std::exchange(waiting, {})) {
        try {
            completion();
        } catch (const std::exception& error) {
            Log::Error("A service's completion failed: {}", error.what());
        }
    }
}

}  // namespace platform
