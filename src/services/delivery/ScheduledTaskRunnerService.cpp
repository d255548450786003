#include "services/delivery/ScheduledTaskRunnerService.h"

#include "services/core/LogUtil.h"

namespace ORV {

engine::Routine ScheduledTaskRunnerService::StartAsync(Work work) {
    for (;;) {
        try {
            co_await work();
        } catch (const std::exception& error) {
            Log::Error("A background tick failed: {}", error.what());
        }
        co_await engine::RealSeconds(static_cast<float>(_delayMilliseconds) / 1000);
    }
}

}  // namespace ORV
