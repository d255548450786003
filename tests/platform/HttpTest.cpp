#include <gmock/gmock.h>

#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/net/ModuleHttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct HttpTest : testing::Test {
    HttpResponse Fetch(HttpRequest request) {
        const HttpTransfer transfer = http.Send(std::move(request));
        for (; !transfer.IsDone(); std::this_thread::yield()) http.Poll();
        EXPECT_FALSE(http.IsBusy());
        return transfer.Response();
    }

    support::LoopbackServer server;
    Reachability network{Settings{}};
    ModuleHttpClient http{network};
};

TEST_F(HttpTest, CarriesBytesHeadersAndAnyStatus) {
    for (const int status : {200, 401, 600}) {
        server.Answer("/a", status, "re\0ply"s);
        const auto response =
            Fetch({.url = server.Url("/a"), .method = "POST", .headers = {{"Key", "v"}}, .body = "b\0y"s});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "re\0ply"s);
    }
    EXPECT_EQ(server.Requests("/a").at(0).body, "b\0y"s);
    EXPECT_EQ(server.Requests("/a").at(0).headers.at("Key"), "v");
}

TEST_F(HttpTest, TellsAFailedConnectionFromAStatus) {
    server.Answer("/stall", {.stallSeconds = 60});
    server.Answer("/drop", {.drop = true});
    server.Answer("/big", 200, std::string(2000, 'x'));
    server.Answer("/away", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});
    const HttpRequest failing[] = {
        {.url = server.Url("/stall"), .timeoutSeconds = 0.05},
        {.url = server.Url("/drop")},
        {.url = server.Url("/big"), .maxReplyBytes = 1999},
        {.url = server.Url("/away")},
        {.url = server.Url("/big"), .headers = {{"Key", "v\r\nInjected: 1"}}},
        {.url = "file:///etc/hostname"},
        {.url = "https://game.brinehall.invalid/"},
    };
    for (const HttpRequest& request : failing) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.ConnectionFailed()) << request.url;
        EXPECT_NE(response.error, "");
    }
    network.Override(false);
    EXPECT_TRUE(Fetch({.url = server.Url("/big")}).ConnectionFailed());
}

TEST_F(HttpTest, DroppingTheTransferAbortsIt) {
    server.Answer("/stall", {.stallSeconds = 60});
    {
        const HttpTransfer transfer = http.Send({.url = server.Url("/stall")});
        while (server.Requests("/stall").empty()) http.Poll();
        EXPECT_TRUE(http.IsBusy());
    }
    http.Poll();
    EXPECT_FALSE(http.IsBusy());
}

TEST(ModuleHttpClient, WithoutTheModuleRequestsFailAsLostConnectionsAndOneWarningIsLogged) {
    const Reachability network{Settings{}};
    ModuleHttpClient http{network, "/nonexistent/net.so"};
    LogCapture warnings(Log::Level::Warning);
    const HttpTransfer first = http.Send({.url = "http://127.0.0.1:9/a"});
    const HttpTransfer second = http.Send({.url = "http://127.0.0.1:9/b"});
    http.Poll();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_TRUE(first.Response().ConnectionFailed());
    EXPECT_NE(second.Response().error, "");
    EXPECT_EQ(warnings.Take().size(), 1);
}

TEST(Url, EscapesValuesAndKnowsHttpAddresses) {
    EXPECT_EQ(EscapeUrl("a b&c=/é,~"), "a%20b%26c%3D%2F%C3%A9%2C~");
    EXPECT_TRUE(IsHttpUrl("HTTPS://example.com:8443/a?b"));
    for (const auto& text : {""s, "example.com"s, "/api"s, "http://"s, "ftp://a"s, "http://a b"s, "http://a\0b"s}) {
        EXPECT_FALSE(IsHttpUrl(text)) << text;
    }
    EXPECT_EQ(EscapeUrl(""), "");
    EXPECT_EQ(EscapeUrl("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(EscapeUrl(std::string_view("\0\x7f\xff", 3)), "%00%7F%FF");
    EXPECT_EQ(EscapeUrl(".."), "%2E%2E");
}

TEST(Url, SplitsAbsoluteAddressesAndRejectsMalformedOnes) {
    struct Case {
        std::string text;
        std::string scheme, host, path;
    };
    const Case parsed[] = {
        {"HTTPS://example.com:8443/a/b?c=d#e", "https", "example.com", "/a/b"},
        {"http://user:secret@127.0.0.1:80", "http", "127.0.0.1", "/"},
        {"http://[::1]:8080/x", "http", "[::1]", "/x"},
        {"http://a?q=/b", "http", "a", "/"},
        {"market://details", "market", "details", "/"},
    };
    for (const Case& c : parsed) {
        const std::optional<Url> url = ParseUrl(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(std::tie(url->scheme, url->host, url->path), std::tie(c.scheme, c.host, c.path)) << c.text;
    }
    for (const auto& text : {"http://a:99999/"s, "http://a:8o/"s, "http://user@/"s, "http://a\tb/"s, "http://a/\x7f"s,
                             "http://[::1/"s, "1http://a/"s, " http://a/"s, "http://a%20b/"s}) {
        EXPECT_FALSE(ParseUrl(text)) << text;
    }
}

}  // namespace
}  // namespace platform
