#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace ORV {

/// One part of a multipart form; it is a file when it has a file name.
struct FormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType = "application/octet-stream";
};

/// A call to the back end, before the login's token is added to it.
struct RequestInfo {
    static constexpr auto kJson = "application/json";
    static constexpr auto kMessagePack = "application/x-msgpack";

    std::string uri;
    std::string method = "GET";
    std::string bodyRaw;
    std::string contentType = kJson;
    /// Seconds.
    int timeout = 5;

    static RequestInfo Get(std::string uri) { return {std::move(uri)}; }
    static RequestInfo Post(std::string uri, std::string body = {}, std::string contentType = kJson) {
        return {std::move(uri), "POST", std::move(body), std::move(contentType)};
    }

    /// The body if it is JSON, else nothing.
    std::string GetDataString() const { return contentType == kJson ? bodyRaw : std::string(); }

    /// For the request routine: always with a content type.
    platform::HttpRequest ToWebRequest(const std::string& token) const;
    /// For the background delivery: a long time-out, and a content type only with a body.
    platform::HttpRequest ToHttpRequestMessage(const std::string& token) const;
    platform::HttpRequest ToMultiPartRequest(const std::vector<FormPart>& form, const std::string& token) const;
};

}  // namespace ORV
