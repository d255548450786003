#pragma once

#include <set>
#include <string>

namespace game {

/// Tells the back end how many seconds into a run each step of the ad mediation first happened.
class ORVMaxCounterLog {
public:
    /// Only the first call of a run with each name is reported.
    static void CounterLog(const std::string& parameterName);

private:
    std::set<std::string> reported;
};

}  // namespace game
