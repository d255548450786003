#pragma once

#include <string>

namespace platform {

/// For names and keys: only A to Z change, whatever the locale.
inline std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

}  // namespace platform
