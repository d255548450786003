/*
 * Forks one child per worker and collects each result through a file named after the worker's
 * number. The parent waits for all the children before it reads any file, and takes a missing file
 * as the sign of failure.
 */
#include "playtest/bot/Workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"

namespace playtest {

int WorkerCount(int wanted) {
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    return wanted > 0 ? wanted : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<std::string> RunWorkers(int count, const std::function<std::string(int worker)>& work) {
    const platform::TempFolder results;
    const auto fileOf = [&](int worker) { return results.Path() / std::to_string(worker); };
    std::vector<pid_t> children;
    // Text still in a buffer at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    for (int worker = 0; worker < count; ++worker) {
        children.push_back(fork());
        // Only the child gets 0 from fork; the parent goes on to start the next one.
        if (children.back() != 0) continue;
        try {
            const std::string result = work(worker);
            std::ofstream(fileOf(worker)) << result;
        } catch (const std::exception& failure) {
            // A failed worker writes no file but still exits with status 0, so the status alone
            // does not show the failure.
            fmt::print(stderr, "{}\n", failure.what());
        }
        std::fflush(nullptr);
        // _exit runs no destructors or exit handlers for what the child inherited. It does not
        // flush either, hence the call before it.
        _exit(0);
    }
    std::vector<int> statuses(children.size());
    for (size_t worker = 0; worker < children.size(); ++worker) {
        if (children[worker] > 0) waitpid(children[worker], &statuses[worker], 0);
    }
    std::vector<std::string> answers;
    for (int worker = 0; worker < count; ++worker) {
        const auto answer = platform::ReadFile(fileOf(worker));
        if (!answer) {
            const int status = statuses.at(worker);
            throw std::runtime_error(fmt::format("Worker {} left no result: {} {}", worker,
                                                 WIFSIGNALED(status) ? "killed by signal" : "exit status",
                                                 WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)));
        }
        answers.push_back(*answer);
    }
    return answers;
}

}  // namespace playtest
