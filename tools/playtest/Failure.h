#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {

/// Ends the playtest: the game did not do what was expected, or the script makes no sense.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace playtest
