#include "services/records/MessagePack.h"

#include <msgpack.hpp>

#include <span>

#include "services/records/EventItem.h"
#include "services/records/LoginInfo.h"
#include "services/records/LoginResponse.h"
#include "services/records/MailBoxItem.h"

namespace ORV {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

constexpr size_t kMaxDepth = 16;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T, class Visitor>
void VisitFields(T& record, Visitor visit) {
    auto field = [&visit](const char*, auto& value) { visit(value); };
    if constexpr (std::same_as<T, MailBoxItem>) {
        record.MailContent::Fields(field);
    } else {
        record.Fields(field);
    }
}

template <class T>
void Write(Packer& packer, const T& value) {
    if constexpr (Scalar<T>) {
        packer.pack(value);
    } else if constexpr (std::is_enum_v<T>) {
        packer.pack(static_cast<int>(value));
    } else if constexpr (List<T>) {
        packer.pack_array(value.size());
        for (const auto& item : value) Write(packer, item);
    } else {
        T& record = const_cast<T&>(value);  // One field list serves reading and writing; nothing is changed.
        std::uint32_t count = 0;
        VisitFields(record, [&count](const auto&) { ++count; });
        packer.pack_array(count);
        VisitFields(record, [&packer](const auto& field) { Write(packer, field); });
    }
}

std::span<const msgpack::object> Elements(const msgpack::object& object) {
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return {object.via.array.ptr, object.via.array.size};
}

template <class T>
void Read(const msgpack::object& object, T& value) {
    if (object.is_nil()) return;
    if constexpr (Scalar<T>) {
        object.convert(value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(object.as<int>());
    } else if constexpr (List<T>) {
        for (const msgpack::object& element : Elements(object)) Read(element, value.emplace_back());
    } else {
        const auto elements = Elements(object);
        size_t key = 0;
        VisitFields(value, [&](auto& field) {
            if (key < elements.size()) Read(elements[key++], field);
        });
    }
}

}  // namespace

template <class T>
std::string ToMessagePack(const T& value) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Write(packer, value);
    return {buffer.data(), buffer.size()};
}

template <class T>
std::optional<T> FromMessagePack(std::string_view bytes) {
    // No length field can honestly exceed the size of the message that holds it.
    const size_t most = bytes.size();
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    const msgpack::object_handle message = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit);
    if (message->is_nil()) return std::nullopt;
    T value;
    Read(*message, value);
    return value;
}

template std::string ToMessagePack(const EventPage&);
template std::string ToMessagePack(const LoginInfo&);
template std::string ToMessagePack(const LoginResponse&);
template std::string ToMessagePack(const std::vector<MailBoxItem>&);
template std::optional<EventPage> FromMessagePack(std::string_view);
template std::optional<LoginInfo> FromMessagePack(std::string_view);
template std::optional<LoginResponse> FromMessagePack(std::string_view);
template std::optional<std::vector<MailBoxItem>> FromMessagePack(std::string_view);

}  // namespace ORV
