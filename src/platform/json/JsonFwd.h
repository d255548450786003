#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A JSON value whose objects keep the order of their members. Headers include this file; sources include Json.h.
using Json = nlohmann::ordered_json;

}  // namespace platform
