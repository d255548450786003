#pragma once

#include <chrono>
#include <optional>

namespace platform {

struct Settings;

/// Whether the outside services can be reached. With `network` at "auto" they can be whenever they all run on this
/// machine, and otherwise whenever a network interface is up.
class Reachability {
public:
    explicit Reachability(const Settings& settings);

    /// Cheap enough to ask every frame.
    bool IsReachable() const;

    /// Fixes the answer, for tools and tests.
    void Override(bool reachable) { fixedAnswer = reachable; }

private:
    std::optional<bool> fixedAnswer;
    mutable bool interfaceIsUp = false;
    mutable std::chrono::steady_clock::time_point nextCheck;
};

}  // namespace platform
