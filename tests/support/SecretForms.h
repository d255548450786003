#pragma once

#include <string>
#include <string_view>

namespace support {

// The forms in which a server that echoes a request may send its secrets back.
std::string Base64(std::string_view bytes, bool isUrlSafe = false);
std::string UpperCase(std::string text);
/// Every byte as JSON's \u00XX, in upper-case hex.
std::string JsonEscaped(std::string_view text);
/// Every byte as %XX.
std::string PercentEncoded(std::string_view text, bool isLowerCase = false);

/// Whether a log line, once each "[secret]" is taken out, still shows six bytes in a row of `secret`: as they are in
/// any case, or in base64 of either alphabet at any alignment, also across line breaks.
bool Shows(std::string_view line, std::string_view secret);

}  // namespace support
