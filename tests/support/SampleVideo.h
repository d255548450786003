#pragma once

#include <string>

namespace support {

/// An uncompressed video of 32 x 16 pixels that shows black, grey and white for one second each.
inline std::string SampleVideo() {
    constexpr size_t kPixels = 32 * 16;
    std::string bytes = "YUV4MPEG2 W32 H16 F1:1 Ip A1:1 C444\n";
    for (const char luma : {'\x10', '\x7e', '\xeb'}) {
        bytes += "FRAME\n" + std::string(kPixels, luma) + std::string(2 * kPixels, '\x80');
    }
    return bytes;
}

}  // namespace support
