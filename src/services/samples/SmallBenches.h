#pragma once

#include "services/samples/SamplePage.h"

// The test benches that each try one thing.
namespace ORV::samples {

/// Times a task across pauses and restarts.
class ORVDurationSample : public Sample {
    void OnCreated() override;
    void OnPause(bool paused) override;
};

/// Logs and shows what the platform knows about the device.
class Test : public Sample {
    void OnStarted() override;
};

/// Starts from empty preferences, and logs in and logs events only when asked.
class TestEventBatch : public Sample {
    void OnStarted() override;
};

/// Logs the order in which settings, configuration and login happen.
class TestSetting : public engine::Component {
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace ORV::samples
