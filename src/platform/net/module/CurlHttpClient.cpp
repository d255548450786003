/*
 * Runs each request as an Exchange that owns a curl easy handle and is attached to the client's
 * one multi handle. Send creates the exchange and returns a transfer holding the slot for the
 * reply; the exchange itself keeps only a weak reference to that slot. Poll lets curl work, passes
 * each result to Finish, and then destroys the exchanges that are finished or whose transfers have
 * all been dropped.
 */
#include <curl/curl.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/ModuleHttpClient.h"

// The network module: HTTP through libcurl's multi interface, with certificates verified. It sends whatever it is
// given; the program checks the requests before they come here.
namespace platform {
namespace {

constexpr long kMostRedirects = 8;

/// One request and its reply, attached to the multi handle for as long as it lives.
class Exchange {
public:
    Exchange(CURLM* multi, HttpRequest sent, std::weak_ptr<HttpTransfer::Slot> slot)
        : multi(multi), request(std::move(sent)), slot(std::move(slot)) {
        // Lets Poll find the exchange again from the easy handle. Curl holds this address from
        // here on, so an exchange must stay where it is, which is why it cannot be copied and the
        // client keeps it by pointer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        // Curl counts in milliseconds, so 1.5 becomes 1500; 0 means no limit to curl too.
        Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
#else
        Set(CURLOPT_REDIR_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetBody();
        SetHeaders();
        curl_multi_add_handle(multi, easy);
    }

    ~Exchange() {
        // The order counts: the handle leaves the multi handle before it is cleaned up, and the
        // header list is freed last because the handle refers to it until then.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Finished, or abandoned by its sender.
    bool IsOver() const {
        return slot.expired();
    }

    void Finish(CURLcode result) {
        // Emptying the slot first makes IsOver true whichever way this returns. A null target
        // means that the sender has let go of its transfer.
        const auto target = std::exchange(slot, {}).lock();
        if (!target) return;
        // Any HTTP status, such as 404, arrives as CURLE_OK and is passed on with its body; this
        // branch is for transfers that broke off.
        if (result != CURLE_OK) {
            *target = HttpResponse{.error = result == CURLE_WRITE_ERROR ? "The reply is too large"
                                                                        : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        *target = HttpResponse{.status = static_cast<int>(status), .body = std::move(reply)};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy, option, value);
    }

    void SetBody() {
        if (request.method == "GET") return;
        // The explicit size lets a body contain null bytes. Curl does not copy the data given as
        // POSTFIELDS, so it must stay in the request member until the handle is gone.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        // POSTFIELDS already makes the request a POST; this replaces just the method's name, for
        // PUT or DELETE say.
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders() {
        // A name with nothing after the colon tells curl to leave that header out.
        headers = curl_slist_append(headers, "Expect:");  // Saves a round trip on large bodies.
        for (const auto& [name, value] : request.headers) {
            std::string line = name;
            line.append(": ").append(value);
            headers = curl_slist_append(headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        // Returning less than was offered makes curl stop with CURLE_WRITE_ERROR, which Finish
        // words as a reply too large. With a limit of 100, 60 bytes held and 50 more fail, while
        // 40 more still fit.
        if (exchange.reply.size() + count > exchange.request.maxReplyBytes) return 0;
        exchange.reply.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string reply;
    std::weak_ptr<HttpTransfer::Slot> slot;
};

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~CurlHttpClient() override {
        // Each exchange detaches itself from the multi handle as it is destroyed, so they must all
        // go before that handle does.
        exchanges.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpTransfer Send(HttpRequest request) override {
        const auto slot = std::make_shared<HttpTransfer::Slot>();
        exchanges.push_back(std::make_unique<Exchange>(multi, std::move(request), slot));
        return HttpTransfer(slot);
    }

    void Poll() override {
        if (exchanges.empty()) return;
        int remaining = 0;
        // Does what can be done at once and returns without waiting for the network.
        curl_multi_perform(multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            char* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            reinterpret_cast<Exchange*>(exchange)->Finish(message->data.result);
        }
        // Erasing waits until the messages are read, as the loop still uses the exchanges and
        // their handles. Destroying an abandoned exchange is what aborts its request.
        std::erase_if(exchanges, [](const auto& exchange) { return exchange->IsOver(); });
    }

    bool IsBusy() const override { return !exchanges.empty(); }

private:
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};

}  // namespace
}  // namespace platform

extern "C" platform::HttpClient* BrinehallOpenHttp() {
    // The program casts the entry point to this type unchecked, so a mismatch has to fail the
    // build here. The caller owns the returned client.
    static_assert(std::is_same_v<decltype(BrinehallOpenHttp), platform::ModuleHttpClient::Open>);
    return new platform::CurlHttpClient();
}
