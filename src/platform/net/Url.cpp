#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return TakeText(text);
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& text) {
    if (text.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return Url{PartOf(url.get(), CURLUPART_SCHEME), PartOf(url.get(), CURLUPART_HOST),
               PartOf(url.get(), CURLUPART_PATH)};
}

bool IsHttpUrl(const std::string& text) {
    const std::optional<Url> url = ParseUrl(text);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

std::string EscapeUrl(std::string_view value) {
    if (value.empty()) return {};  // curl takes a length of 0 to mean "up to the terminator".
    if (value == "." || value == "..") return value == "." ? "%2E" : "%2E%2E";  // They would climb the path.
    return TakeText(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
}

}  // namespace platform
