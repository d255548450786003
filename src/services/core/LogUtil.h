#pragma once

#include <string>
#include <string_view>

#include "platform/Log.h"

namespace ORV {

// What a server or the network does wrong happens in ordinary use, so the client logs it as a warning at most.
// Errors are kept for wrong calls and damaged files.
using platform::Log;

class ORVBehaviour;
struct RequestInfo;

/// The client's verbose log.
class LogUtil {
public:
    /// In verbose mode, logs a finished request with its JSON body. Keys and tokens are masked.
    static void LogRequestInfo(const ORVBehaviour& component, const RequestInfo& request, int responseCode);
    /// What a log line says of a text that a server may have written: its length, and no word of it. A server is free
    /// to say anything, the request's own headers among it, in forms that no mask can tell (hex, reversed, escaped).
    static std::string MessageOf(std::string_view text);
};

}  // namespace ORV
