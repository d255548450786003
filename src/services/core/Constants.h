#pragma once

#include "engine/core/Application.h"

namespace ORV {

constexpr const char* GetOrvSDKVersion() {
    return "1.2.3.9";
}

/// The client's folder names, and the three numbers that a login reply may replace. A setter ignores a value that
/// is not positive, which is how the server says "no change".
class Constants {
public:
    static constexpr auto EventFolder = "EventData";
    static constexpr auto LoginFolder = "LoginData";

    /// Events in one page of the background delivery.
    static int LogBatchSize() { return Current().logBatchSize; }
    /// Least seconds between two scores of a progress event.
    static int DelayTimeSendScore() { return Current().delayTimeSendScore; }
    /// Seconds between two play-time reports; 0 turns them off.
    static int DelaySendTimePlay() { return Current().delaySendTimePlay; }

    static void SetLogBatchSize(int value) { Adopt(Current().logBatchSize, value); }
    static void SetDelayTimeSendScore(int value) { Adopt(Current().delayTimeSendScore, value); }
    static void SetDelaySendTimePlay(int value) { Adopt(Current().delaySendTimePlay, value); }

private:
    static Constants& Current() { return engine::App().Shared<Constants>(); }
    static void Adopt(int& field, int value) {
        if (value > 0) field = value;
    }

    int logBatchSize = 10;
    int delayTimeSendScore = 20;
    int delaySendTimePlay = 0;
};

}  // namespace ORV
