#pragma once

#include <optional>
#include <string>
#include <string_view>

// A record travels as an array of its fields in order. These exist for the records listed in MessagePack.cpp.
namespace ORV {

template <class T>
std::string ToMessagePack(const T& value);

/// Nil gives nothing. Fields that a short array lacks keep their defaults, and extra elements are skipped. Throws
/// for bytes that are not such a record.
template <class T>
std::optional<T> FromMessagePack(std::string_view bytes);

}  // namespace ORV
