#pragma once

#include <initializer_list>
#include <string>

namespace ORV {

/// The name of an enumeration's member, given the names from `first` on. Any other value gives its number.
template <class Enum>
std::string MemberName(Enum value, Enum first, std::initializer_list<const char*> names) {
    const size_t index = static_cast<size_t>(value) - static_cast<size_t>(first);
    return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

}  // namespace ORV
