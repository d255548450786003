#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class Reachability;

/// HTTP through libcurl's multi interface, with certificates verified. Requests made while offline, or to a host
/// ending in ".invalid", fail at the next poll without touching the network.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(const Reachability& network);
    ~CurlHttpClient() override;

    HttpTransfer Send(HttpRequest request) override;
    void Poll() override;
    bool IsBusy() const override { return !exchanges.empty(); }

private:
    class Exchange;

    const char* ReasonToRefuse(const HttpRequest& request) const;

    const Reachability& network;
    void* multi = nullptr;  // Made at the first real request, so that start-up does not pay for TLS.
    std::vector<std::unique_ptr<Exchange>> exchanges;
    std::vector<std::pair<std::shared_ptr<HttpTransfer::Slot>, const char*>> refusals;
};

}  // namespace platform
