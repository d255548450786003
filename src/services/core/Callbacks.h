#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Signal.h"

// Every callback of the client may be empty. Requests outlast scenes, so a callback that belongs to something in a
// scene must hold it by a `Ref`.
namespace ORV {

using engine::Action;
using TextCallback = std::function<void(const std::string& text)>;
using ErrorCallback = std::function<void(std::int64_t status, const std::string& message)>;

/// The statuses with a meaning of their own. An error callback may also get any other that a server sent.
namespace status {
constexpr int kRefused = 200;  // The server answered, but said no or made no sense.
constexpr int kUnauthorized = 401;
constexpr int kNotLoggedIn = 403;
constexpr int kException = 500;
constexpr int kConnectionError = 502;
constexpr int kOffline = 504;
constexpr int kMaintenance = 600;
}  // namespace status

template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

/// For endpoints that answer "1" to accept; any other reply is a refusal.
inline TextCallback ExpectAcceptance(const Action& onSuccess, const ErrorCallback& onError) {
    return [=](const std::string& reply) { reply == "1" ? Notify(onSuccess) : Notify(onError, status::kRefused, ""); };
}

/// Reports an exception from `handle`, such as a reply it cannot read, as a refusal.
inline TextCallback RefuseOnFailure(const ErrorCallback& onError, const TextCallback& handle) {
    return [=](const std::string& reply) {
        try {
            handle(reply);
        } catch (const std::exception& error) {
            Notify(onError, status::kRefused, error.what());
        }
    };
}

}  // namespace ORV
