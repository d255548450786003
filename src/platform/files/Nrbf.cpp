#include "platform/files/Nrbf.h"

#include <cstdint>

namespace platform {
namespace {

using namespace std::string_view_literals;

// The stream header (root object 1, no headers, version 1.0), then the start of string object 1.
constexpr auto kPreamble =
    "\x00"
    "\x01\x00\x00\x00"
    "\xff\xff\xff\xff"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x06"
    "\x01\x00\x00\x00"sv;
constexpr char kMessageEnd = 11;

// The length takes seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 0x80;
constexpr int kMostGroups = 5;

std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int group = 0; group < kMostGroups && !bytes.empty(); ++group) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte % kMoreFollows} << (group * kGroupBits);
        if (byte < kMoreFollows) return length;
    }
    return std::nullopt;
}

}  // namespace

std::string EncodeNrbfString(std::string_view text) {
    std::string bytes(kPreamble);
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += kMessageEnd;
    return bytes;
}

std::optional<std::string> DecodeNrbfString(std::string_view bytes) {
    if (!bytes.starts_with(kPreamble)) return std::nullopt;
    bytes.remove_prefix(kPreamble.size());
    const auto length = TakeLength(bytes);
    if (!length || *length >= bytes.size() || bytes[*length] != kMessageEnd) return std::nullopt;
    return std::string(bytes.substr(0, *length));
}

}  // namespace platform
