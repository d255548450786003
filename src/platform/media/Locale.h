#pragma once

#include <string>
#include <vector>

namespace platform {

/// The user's languages, best first, as two-letter codes such as "de".
std::vector<std::string> PreferredLanguages();

}  // namespace platform
