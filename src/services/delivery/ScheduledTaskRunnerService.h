#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace ORV {

/// Runs a piece of work at once and then over and over, with a delay of real time after each run. Runs never
/// overlap, and one that fails does not end the loop.
class ScheduledTaskRunnerService {
public:
    using Work = std::function<engine::Routine()>;

    explicit ScheduledTaskRunnerService(int delayMilliseconds) : _delayMilliseconds(delayMilliseconds) {}

    engine::Routine StartAsync(Work work);
    /// Holds from the next wait on.
    void SetDelayMiliseconds(int delay) { _delayMilliseconds = delay; }

private:
    int _delayMilliseconds;
};

}  // namespace ORV
