#pragma once

#include <string>
#include <string_view>

// Digests and random names, all as lower-case hexadecimal text.
namespace platform {

std::string Sha256Hex(std::string_view bytes);

/// For names and formats that call for it; it protects nothing.
std::string Md5Hex(std::string_view bytes);

/// Drawn from the system rather than the game's seeded source, for ids that must differ between machines and runs.
std::string RandomHex(size_t byteCount);

}  // namespace platform
