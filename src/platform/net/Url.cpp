/*
 * Takes addresses apart and builds them, by hand and byte by byte. ParseUrl cuts a text into
 * scheme, authority and path, and leaves the check of host and port to HostOf; IsHttpUrl rests on
 * its result. EscapeUrl encodes one value, FileUrl applies it to each part of a path, and
 * FilePathOf undoes that. Malformed input gives an empty optional rather than an exception.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// The cast matters where char is signed: the bytes of UTF-8 letters, 0x80 and up, would otherwise
// be negative and count as control characters.
bool IsBlankOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
}

// By hand rather than through <cctype>, whose answers follow the locale.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsSchemeChar(char c) {
    return IsLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
}

// The limit of five digits keeps std::stoi within range, so it cannot throw. An empty port, as in
// "host:", is accepted; "65536" is not.
bool IsPort(std::string_view digits) {
    if (digits.size() > 5 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    return digits.empty() || std::stoi(std::string(digits)) <= 65535;
}

/// A bracketed IPv6 address, with an optional zone after "%25".
bool IsBracketedHost(std::string_view host) {
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    return std::ranges::all_of(host.substr(1, host.size() - 2),
                               [](char c) { return IsLetterOrDigit(c) || c == ':' || c == '.' || c == '%'; });
}

bool IsNamedHost(std::string_view host) {
    return !host.empty() && host.find_first_of("#%/:<>?@[\\]^|{}\"`") == std::string_view::npos;
}

/// Splits "host:port", or "[v6]:port", into its host; nothing when either part is malformed.
std::optional<std::string_view> HostOf(std::string_view hostAndPort) {
    // The search for the port's colon starts at the closing bracket, to skip the colons inside an
    // IPv6 address: in "[::1]:80" the bracket is at 4 and the colon at 5, which leaves "[::1]" as
    // host.
    const size_t close = hostAndPort.starts_with('[') ? hostAndPort.find(']') : 0;
    if (close == std::string_view::npos) return std::nullopt;
    const size_t colon = hostAndPort.find(':', close);
    const std::string_view host = hostAndPort.substr(0, colon);
    if (colon != std::string_view::npos && !IsPort(hostAndPort.substr(colon + 1))) return std::nullopt;
    if (host.starts_with('[') ? !IsBracketedHost(host) : !IsNamedHost(host)) return std::nullopt;
    return host;
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& text) {
    if (std::ranges::any_of(text, IsBlankOrControl)) return std::nullopt;
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == 0 || schemeEnd == std::string::npos || !IsLetter(text[0]) ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(schemeEnd), IsSchemeChar)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(schemeEnd + 3);
    const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    // User information ends at the last "@" and is dropped, so "me@host:80" goes on as "host:80".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const std::optional<std::string_view> host = HostOf(authority);
    if (!host) return std::nullopt;

    Url url{.scheme = text.substr(0, schemeEnd), .host = std::string(*host)};
    // Setting bit 0x20 turns an ASCII capital into its small letter. The host keeps its case.
    for (char& c : url.scheme) c = IsLetter(c) ? static_cast<char>(c | 0x20) : c;
    const std::string_view tail = rest.substr(authorityEnd);
    url.path = tail.substr(0, tail.find_first_of("?#"));
    if (url.path.empty()) url.path = "/";
    return url;
}

bool IsHttpUrl(const std::string& text) {
    const std::optional<Url> url = ParseUrl(text);
    return url && (url->scheme == "http" || url->scheme == "https");
}

std::string EscapeUrl(std::string_view value) {
    // Dots are otherwise left unescaped, so these two values need a case of their own.
    if (value == "." || value == "..") return value == "." ? "%2E" : "%2E%2E";  // They would climb the path.
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // The high half of the byte comes first: a space, 0x20, becomes "%20".
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 15];
        }
    }
    return escaped;
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    // The relative path leaves out the root, so the loop writes every slash itself.
    for (const std::filesystem::path& part : std::filesystem::absolute(file).relative_path()) {
        url += '/' + EscapeUrl(part.string());
    }
    return url;
}

std::optional<std::filesystem::path> FilePathOf(std::string_view link) {
    constexpr std::string_view kScheme = "file://";
    // The prefix tested is one slash longer than the one removed, so the path keeps its leading
    // slash and is absolute.
    if (!link.starts_with("file:///")) return std::nullopt;
    link.remove_prefix(kScheme.size());
    std::string path;
    for (size_t at = 0; at < link.size(); ++at) {
        char c = link[at];
        if (c == '%') {
            unsigned value = 0;
            const std::string_view digits = link.substr(at + 1, 2);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            // Checking the end as well refuses "%4g", where from_chars reads the 4 and stops
            // without an error.
            if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) return std::nullopt;
            c = static_cast<char>(value);
            at += 2;
        }
        // Tested after decoding, so "%0A" is refused just like a raw line feed, while a space
        // passes in either form.
        if (IsBlankOrControl(c) && c != ' ') return std::nullopt;
        path += c;
    }
    return std::filesystem::path(path);
}

}  // namespace platform
