#pragma once

#include "platform/json/Json.h"
#include "services/core/RequestInfo.h"
#include "services/records/EventItem.h"
#include "services/records/LoginInfo.h"
#include "services/records/MessagePack.h"

namespace ORV {

/// Encodes request bodies: event pages and the login record as MessagePack, everything else as JSON.
class ORVRequestResolver {
public:
    /// The request that posts `input` to `url`.
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it misses a move in a branch of `if constexpr`.
    static RequestInfo Resolve(std::string url, const T& input) {
        if constexpr (std::same_as<T, EventPage> || std::same_as<T, LoginInfo>) {
            return RequestInfo::Post(std::move(url), ToMessagePack(input), RequestInfo::kMessagePack);
        } else {
            return RequestInfo::Post(std::move(url), platform::ToJsonText(input));
        }
    }
};

}  // namespace ORV
