#pragma once

#include "platform/WallClock.h"
#include "services/core/Callbacks.h"

namespace ORV {

/// The server's clock.
class ORVTime {
public:
    static std::string TimeUrl();
    /// A reply that is not a number calls neither callback.
    static void GetUTCTime(const std::function<void(platform::Instant)>& onSuccess, const TextCallback& onFail = {});
};

}  // namespace ORV
