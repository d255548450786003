#pragma once

#include <functional>
#include <optional>

#include "platform/json/Json.h"
#include "services/core/Callbacks.h"
#include "services/core/LogUtil.h"
#include "services/records/LoginResponse.h"
#include "services/records/MailBoxItem.h"
#include "services/records/MessagePack.h"

namespace ORV {

/// Decodes replies: the login reply as MessagePack, everything else as JSON.
class ORVSerializer {
public:
    /// Nothing for an empty reply, and nothing after a warning for one that cannot be read.
    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes, const char* typeName) {
        try {
            if constexpr (std::same_as<T, LoginResponse>) {
                return FromMessagePack<T>(bytes);
            } else if constexpr (std::same_as<T, std::vector<MailBoxItem>>) {
                return bytes.empty() ? T() : platform::FromJsonText<T>(bytes);
            } else {
                return bytes.empty() ? std::nullopt : platform::FromJsonText<std::optional<T>>(bytes);
            }
        } catch (const std::exception& error) {
            Log::Warning("Failed to ORVSerializer Deserialize {} error: ${}", typeName, error.what());
            return std::nullopt;
        }
    }

    /// Makes a request's success callback out of one that takes the decoded reply.
    template <class T>
    static TextCallback Decoding(const char* typeName, std::function<void(const std::optional<T>&)> receive) {
        return [=](const std::string& bytes) { receive(Deserialize<T>(bytes, typeName)); };
    }
};

}  // namespace ORV
