#pragma once

#include <string>
#include <string_view>
#include <vector>

// Digests and random names. Hexadecimal text is in lower case.
namespace platform {

std::string Sha256Hex(std::string_view bytes);

/// Drawn from the system rather than the game's seeded source, for ids that must differ between machines and runs.
std::vector<unsigned char> RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);

}  // namespace platform
