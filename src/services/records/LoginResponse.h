#pragma once

#include <cstdint>
#include <string>

#include "services/core/Constants.h"

namespace ORV {

/// The reply to a login. An empty token means that the login failed.
struct LoginResponse {
    std::string accessToken;
    std::int64_t utcTime = 0;  // The server's clock, in ticks.
    std::string userId;
    int logBatchSize = Constants::LogBatchSize();
    int delayTimeSendScore = Constants::DelayTimeSendScore();
    int delaySendTimePlay = Constants::DelaySendTimePlay();
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    std::int64_t createdAt = 0;  // Ticks; 0 when not given.

    void Fields(auto& field) {
        field("accessToken", accessToken);
        field("utcTime", utcTime);
        field("userId", userId);
        field("logBatchSize", logBatchSize);
        field("delayTimeSendScore", delayTimeSendScore);
        field("delaySendTimePlay", delaySendTimePlay);
        field("isTest", isTest);
        field("isNew", isNew);
        field("allowTracking", allowTracking);
        field("createdAt", createdAt);
    }
};

}  // namespace ORV
