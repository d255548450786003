#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The length of the UTF-8 sequence that starts at `at`, or 0 if none does. Overlong forms, surrogates and code points
/// beyond U+10FFFF are refused.
size_t Utf8SequenceAt(std::string_view text, size_t at);

/// The code point of one whole UTF-8 sequence.
char32_t CodePointOf(std::string_view sequence);

/// Whether a character steers how the text around it is shown rather than being seen itself: the C1 controls, format
/// characters and the line and paragraph separators. Bidirectional overrides and isolates among them can make a line
/// read other than it is.
bool IsInvisible(char32_t point);

/// The text as a log line may show it: control, format and separator characters and bytes that are not UTF-8 are
/// written as escapes (`\x1b`, `\n`, `\u202e`).
std::string Printable(std::string text);

/// Whether the text holds a character beyond ASCII that IsInvisible names.
bool HoldsInvisible(std::string_view text);

/// The text from outside as it may be kept: without control, format or separator characters, nor bytes that are not
/// UTF-8.
std::string WithoutInvisible(std::string_view text);

}  // namespace platform
