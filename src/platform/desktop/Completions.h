#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Answers of the local services, held back until the next frame as those of a real service would be.
class Completions {
public:
    void Post(std::function<void()> completion) { waiting.push_back(std::move(completion)); }

    /// Runs those posted before this call, in order. One that throws is logged and the rest still run.
    void Deliver();

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
