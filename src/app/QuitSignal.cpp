#include "app/QuitSignal.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/files/WriteInFlight.h"

namespace app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr int kSignalledStatus = 128;

// A signal handler may touch only lock-free atomics and a few calls, sem_post among them.
std::atomic<int> signalled{0};
sem_t watchdogWakes;

static_assert(std::atomic<int>::is_always_lock_free);

void OnQuitSignal(int signal) {
    int none = 0;
    if (!signalled.compare_exchange_strong(none, signal)) _exit(kSignalledStatus + signal);
    sem_post(&watchdogWakes);
}

/// Waits for the first signal, then gives the program its grace to quit, and ends it between two writes.
void Watch() {
    while (sem_wait(&watchdogWakes) != 0) {
    }
    std::this_thread::sleep_for(kQuitGrace);
    platform::EndBetweenWrites(kSignalledStatus + signalled.load());
}

void Install() {
    sem_init(&watchdogWakes, 0, 0);
    std::thread(Watch).detach();
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // A blocking call that the signal interrupts is taken up again, as if nothing had come.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

// A child forked after the call has no watchdog, as threads are not copied: its own call starts one.
void CatchQuitSignals() {
    static std::atomic<pid_t> installedIn{0};
    if (installedIn.exchange(getpid()) != getpid()) Install();
}

bool IsQuitSignalled() {
    return signalled.load() != 0;
}

}  // namespace app
