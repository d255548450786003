#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class Reachability;

/// Sends requests through the network module, loaded at the first request that really goes out, so that start-up
/// does not pay for the TLS and transfer libraries. Requests made while offline, to an address that is not http(s), to
/// a host ending in ".invalid" or with a line break in a header fail at the next poll without loading it. When it
/// cannot be loaded, every request fails as a lost connection.
class ModuleHttpClient final : public HttpClient {
public:
    /// The module's entry point, which makes a client that sends whatever it is given.
    using Open = HttpClient*();
    static constexpr const char* kEntryPoint = "BrinehallOpenHttp";

    explicit ModuleHttpClient(const Reachability& network);
    /// With the module at `module` rather than beside the program.
    ModuleHttpClient(const Reachability& network, std::filesystem::path module);
    ~ModuleHttpClient() override;

    HttpTransfer Send(HttpRequest request) override;
    void Poll() override;
    bool IsBusy() const override { return client && client->IsBusy(); }

private:
    const char* ReasonToRefuse(const HttpRequest& request) const;
    bool Load();

    const Reachability& network;
    std::filesystem::path module;
    bool loadFailed = false;
    std::unique_ptr<HttpClient> client;
    std::vector<std::pair<std::shared_ptr<HttpTransfer::Slot>, const char*>> refusals;
};

}  // namespace platform
