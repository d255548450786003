#include "platform/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::vector<unsigned char> digest(EVP_MD_size(kind));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
        throw std::runtime_error("The system's crypto library refused to compute a digest");
    }
    return Hex(digest);
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Md5Hex(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string RandomHex(size_t byteCount) {
    std::random_device source;
    std::vector<unsigned char> bytes(byteCount);
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source());
    return Hex(bytes);
}

}  // namespace platform
