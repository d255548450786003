#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange; 0 sets no limit.
    double timeoutSeconds = 30;
    /// A longer reply counts as a failed connection.
    size_t maxReplyBytes = 8 << 20;
};

struct HttpResponse {
    /// The server's status, whatever it is, or 0 when no whole reply arrived.
    int status = 0;
    std::string body;
    /// Why no reply arrived.
    std::string error;

    bool ConnectionFailed() const { return status == 0; }
    /// What went wrong, in words for the log.
    std::string Problem() const { return ConnectionFailed() ? error : "HTTP status " + std::to_string(status); }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// One request under way. Dropping the last copy aborts it, so a routine that is stopped leaves nothing behind:
///
///     const HttpTransfer transfer = Platform().Http().Send({.url = address});
///     while (!transfer.IsDone()) co_await NextFrame();
class HttpTransfer {
public:
    using Slot = std::optional<HttpResponse>;

    explicit HttpTransfer(std::shared_ptr<Slot> slot) : slot(std::move(slot)) {}

    bool IsDone() const { return slot->has_value(); }
    /// Only once it is done.
    const HttpResponse& Response() const { return slot->value(); }

private:
    std::shared_ptr<Slot> slot;
};

/// Sends http(s) requests without ever blocking the main thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    [[nodiscard]] virtual HttpTransfer Send(HttpRequest request) = 0;
    /// Moves the transfers along; they finish only inside this call.
    virtual void Poll() = 0;
    /// Whether any request is waiting for the network.
    virtual bool IsBusy() const = 0;
};

}  // namespace platform
