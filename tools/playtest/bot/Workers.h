#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// The number of cores, or `wanted` if that is not 0.
int WorkerCount(int wanted);

/// Runs `work` once in each of `count` processes, since a process holds one game at a time, and returns what each gave.
/// Call it before any game is started. Throws when a worker fails.
std::vector<std::string> RunWorkers(int count, const std::function<std::string(int worker)>& work);

}  // namespace playtest
