/*
 * Turns the description of a call into the HTTP request that is sent, in one of three shapes. Each
 * builder starts from Authorized, which copies the address, method, body and time-out and adds the
 * token. The builder then sets the content type and whatever else its way of sending needs.
 * Nothing is sent here and the RequestInfo is not changed, so one description can be built again
 * with a newer token.
 */
#include "services/core/RequestInfo.h"

#include <fmt/format.h>

#include "platform/Hash.h"
#include "platform/net/Url.h"
#include "services/core/Utils.h"

namespace ORV {
namespace {

using platform::HttpRequest;

constexpr double kBackgroundTimeOutSeconds = 100;
constexpr size_t kBoundaryBytes = 16;

// An empty token leaves the Authorization header out altogether, so a call before the login
// carries no empty "Bearer ".
HttpRequest Authorized(const RequestInfo& info, const std::string& token) {
    HttpRequest request{.url = info.uri, .method = info.method, .body = info.bodyRaw};
    request.timeoutSeconds = info.timeout;
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

void AddHeaderDefault(HttpRequest& request) {
    request.headers.emplace_back("PackageName", Utils::GetPackageName());
}

// The blank line after the headers marks where the data starts. The names are escaped because a
// quote or line break in them would end the header early.
std::string EncodePart(const FormPart& part) {
    std::string head = fmt::format("Content-Disposition: form-data; name=\"{}\"", platform::EscapeUrl(part.name));
    if (!part.fileName.empty()) {
        head +=
            fmt::format("; filename=\"{}\"\r\nContent-Type: {}", platform::EscapeUrl(part.fileName), part.contentType);
    }
    return head + "\r\n\r\n" + part.data;
}

}  // namespace

HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    HttpRequest request = Authorized(*this, token);
    request.headers.emplace_back("Content-Type", contentType);
    AddHeaderDefault(request);
    return request;
}

HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    HttpRequest request = Authorized(*this, token);
    request.timeoutSeconds = kBackgroundTimeOutSeconds;
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    AddHeaderDefault(request);
    return request;
}

HttpRequest RequestInfo::ToMultiPartRequest(const std::vector<FormPart>& form, const std::string& token) const {
    const std::string boundary = platform::RandomHex(kBoundaryBytes);
    HttpRequest request = Authorized(*this, token);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    // Authorized has copied bodyRaw, which must not stand in front of the first boundary.
    request.body.clear();
    for (const FormPart& part : form) request.body += fmt::format("--{}\r\n{}\r\n", boundary, EncodePart(part));
    // The two dashes after the boundary end the form; an empty form consists of this line alone.
    request.body += fmt::format("--{}--\r\n", boundary);
    return request;
}

}  // namespace ORV
