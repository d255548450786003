#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// The forms in which a server that echoes a request may send its secrets back.
std::string Base64(std::string_view bytes, bool isUrlSafe = false);
std::string UpperCase(std::string text);
/// Every byte as JSON's \u00XX, in upper-case hex.
std::string JsonEscaped(std::string_view text);
/// Every byte as %XX.
std::string PercentEncoded(std::string_view text, bool isLowerCase = false);

/// Forms that a hostile server may choose, which no mask can know them all: the whole in hex of either case, reversed
/// and in rot13; its first characters as `\x` escapes, colon-separated hex, full-width letters and HTML entities, and
/// interleaved with U+034F or U+FE0F.
std::vector<std::string> ForgedForms(std::string_view secret);

/// Whether a log line, once each "[secret]" is taken out, still shows six bytes in a row of `secret`: as they are in
/// any case, or in base64 of either alphabet at any alignment, also across line breaks.
bool Shows(std::string_view line, std::string_view secret);

}  // namespace support
