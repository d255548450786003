/*
 * Makes SHA-256 digests and random bytes with OpenSSL, and writes either as two hexadecimal digits
 * a byte, so that 16 random bytes give 32 characters.
 */
#include "platform/Hash.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform {
namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return Hex(digest);
}

std::vector<unsigned char> RandomBytes(size_t count) {
    std::vector<unsigned char> bytes(count);
    // Only 1 means success; throwing keeps the zero-filled buffer from passing for random bytes.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No source of randomness");
    return bytes;
}

std::string RandomHex(size_t byteCount) {
    return Hex(RandomBytes(byteCount));
}

}  // namespace platform
