#include "support/PipeWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

constexpr std::chrono::milliseconds kDrainInterval(20);

}  // namespace

PipeWatch::PipeWatch(std::vector<std::filesystem::path> pipes, std::chrono::milliseconds patience)
    : pipes(std::move(pipes)) {
    // A writer let go by the watch may find the pipe closed by the time it writes.
    std::signal(SIGPIPE, SIG_IGN);
    for (const auto& pipe : this->pipes) {
        std::filesystem::create_directories(pipe.parent_path());
        if (mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("Cannot make the pipe " + pipe.string());
    }
    watcher = std::thread(&PipeWatch::Watch, this, patience);
}

PipeWatch::~PipeWatch() {
    {
        const std::scoped_lock lock(mutex);
        isStopped = true;
    }
    stopping.notify_all();
    watcher.join();
}

bool PipeWatch::Blocked() const {
    const std::scoped_lock lock(mutex);
    return wasBlocked;
}

void PipeWatch::Watch(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex);
    if (stopping.wait_for(lock, patience, [this] { return isStopped; })) return;
    wasBlocked = true;

    // Holding both ends lets a blocked opener of either kind through; draining keeps a writer from filling the pipe.
    std::vector<int> ends;
    for (const auto& pipe : pipes) ends.push_back(open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    std::array<char, 4096> sink{};
    while (!stopping.wait_for(lock, kDrainInterval, [this] { return isStopped; })) {
        for (const int end : ends) {
            while (end >= 0 && read(end, sink.data(), sink.size()) > 0) {
            }
        }
    }
    for (const int end : ends) {
        if (end >= 0) close(end);
    }
}

}  // namespace support
