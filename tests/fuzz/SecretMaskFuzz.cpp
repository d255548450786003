// Hides secrets in any text. A secret set whole into the text never shows: not after any text, not after a backslash
// or a percent sign that an escape would take together with its first letter, and not before any text. No text makes
// the search crash or read out of bounds.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/SecretMask.h"

namespace {

// Each begins with what would continue an escape: a letter that JSON names after a backslash, a slash, a quote, or
// two hex digits that would follow a percent sign.
constexpr std::array<std::string_view, 11> kSecrets{
    "Zk93/hQ0+pLm2x",
    "nX7pQ2rT9wLk",
    "rT9wLk7pQ2nX",
    "tLm2xZk93hQ0",
    "bQ0pLm2xZk93",
    "fZk93hQ0pLm2",
    "u0041Zk93hQ0",
    "/hQ0+pLm2xZk",
    "\"pLm2xZk93h",
    "4fZk93hQ0pLm",
    "inner-secret-1.Zk93hQ0pLm2x",
};

const platform::SecretMask& Mask() {
    static const platform::SecretMask mask = [] {
        platform::SecretMask taken;
        for (const std::string_view secret : kSecrets) taken.Add(secret);
        taken.Add("inner-secret-1");
        return taken;
    }();
    return mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string hidden = Mask().Hidden(text, "[secret]");
    if (hidden.size() > text.size() * 2 + 8) std::abort();

    const std::string_view secret = kSecrets.at(size % kSecrets.size());
    for (const std::string_view before : {"", "\\", "%", "\\\\"}) {
        const std::string around =
            std::string(text.substr(0, size / 2)).append(before).append(secret).append(text.substr(size / 2));
        if (Mask().Hidden(around, "[secret]").find(secret) != std::string::npos) std::abort();
        if (!Mask().Holds(around)) std::abort();
    }
    return 0;
}
