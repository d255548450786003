#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

/// Named pipes in the place of files, and a watch that keeps a test from waiting on one for ever. Should the test
/// still run after `patience`, something is taken to be stuck opening or writing a pipe: the watch then opens each
/// pipe at both ends and drains it, which lets the opener go on, and `Blocked` says so.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::filesystem::path> pipes,
                       std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    /// Whether the watch had to let something go.
    bool Blocked() const;

private:
    void Watch(std::chrono::milliseconds patience);

    std::vector<std::filesystem::path> pipes;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool isStopped = false;
    bool wasBlocked = false;
    std::thread watcher;
};

}  // namespace support
