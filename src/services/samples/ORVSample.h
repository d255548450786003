#pragma once

#include "services/samples/SamplePage.h"

namespace ORV::samples {

/// The general test bench: notification claims, analytics logs, ranking events and a stopwatch. Escape sends a
/// score, Backspace asks for the running events and Return claims the finished ones.
class ORVSample : public Sample {
private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

    void OnLoggedIn();
    static void SendEvent();
    static void FetchRunningEvents();
    template <class Client>
    void ClaimFinishedEvents();
    void TestParser();

    int score = 700;
    Ref<Text> txtStatus;
    Ref<Text> txtErrorMessage;
    Ref<Text> txtParserStatus;
};

/// Logs the start and the win of a level, as two of the samples do.
void LogSampleLevel(const std::string& level);

}  // namespace ORV::samples
