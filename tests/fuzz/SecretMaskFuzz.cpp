// Hides secrets in any text. A secret set whole into the text, whatever surrounds it, never shows, and no text makes
// the search crash or read out of bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/SecretMask.h"

namespace {

constexpr std::string_view kSecret = "Zk93/hQ0+pLm2x";

const platform::SecretMask& Mask() {
    static const platform::SecretMask mask = [] {
        platform::SecretMask taken;
        for (const std::string_view secret :
             {kSecret, std::string_view("inner-secret-1"), std::string_view("inner-secret-1.Zk93hQ0pLm2x")}) {
            taken.Add(secret);
        }
        return taken;
    }();
    return mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string hidden = Mask().Hidden(text, "[secret]");
    if (hidden.size() > text.size() * 2 + 8) std::abort();

    const std::string around =
        std::string(text.substr(0, size / 2)) + std::string(kSecret) + std::string(text.substr(size / 2));
    if (Mask().Hidden(around, "[secret]").find(kSecret) != std::string::npos) std::abort();
    return 0;
}
