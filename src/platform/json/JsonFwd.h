#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <utility>

namespace platform {

template <class Key, class T, class IgnoredLess = void, class Allocator = std::allocator<std::pair<const Key, T>>>
class MemberMap;

/// A JSON value whose objects keep the order of their members (MemberMap). Headers include this file; sources include
/// Json.h.
using Json = nlohmann::basic_json<MemberMap>;

}  // namespace platform
