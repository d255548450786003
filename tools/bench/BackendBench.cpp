#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/scene/SceneManager.h"
#include "platform/Services.h"
#include "platform/files/Folders.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/core/ORVCore.h"

namespace {

using namespace ORV;

/// A headless application with the back-end client in it.
struct Client {
    platform::TempFolder folder;
    platform::Services services{{.dataFolder = folder.Path(), .headless = true}};
    engine::Application app{services};
    ORVCore& sdk = engine::Scenes().PersistentRoot().AddChild("ORVObject").Add<ORVCore>();
};

/// A port on this machine that takes connections and never answers.
class SilentServer {
public:
    SilentServer() {
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
            throw std::runtime_error("Cannot listen on the loopback interface");
        }
    }
    ~SilentServer() { close(listener); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

// The budget is 5 microseconds. This is the log with the most parameters; freeing it is counted too.
void LogOneEvent(benchmark::State& state) {
    const Client client;
    for (auto _ : state) {
        ORVAnalytics::ResourceLog("112", FlowType::spend, "ruby", "", "upgrade_machine_panel", 40, "", "f1", "");
        EventBackgroundService::Queue().pop_front();
    }
}
BENCHMARK(LogOneEvent);

// No frame may wait for the network: a frame takes microseconds although no request is ever answered.
void FrameWithStalledRequests(benchmark::State& state) {
    constexpr int kRequests = 8;
    constexpr int kTimeOutSeconds = 3600;
    const SilentServer server;
    Client client;
    client.sdk.SetRequestTimeOut(kTimeOutSeconds);
    for (int i = 0; i < kRequests; ++i)
        ORVBehaviour::Send(RequestInfo::Get(server.Url()), {}, {}, Authentication::Optional);

    std::chrono::duration<double, std::milli> worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.app.Step(1.f / 60);
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["worst_ms"] = worst.count();
    if (!client.services.Http().IsBusy()) state.SkipWithError("the requests did not stall");
}
BENCHMARK(FrameWithStalledRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
