#include "services/core/LogUtil.h"

#include <algorithm>

#include "platform/json/Json.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {
namespace {

constexpr auto kMask = "***";

bool NamesSecret(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{"key", "token", "secret", "password"},
                               [&name](const char* word) { return name.find(word) != std::string::npos; });
}

void Mask(platform::Json& json) {
    if (!json.is_structured()) return;
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (json.is_object() && NamesSecret(member.key())) *member = kMask;
        Mask(*member);
    }
}

std::string Masked(const std::string& body) {
    if (body.empty()) return body;
    try {
        platform::Json json = platform::ParseJson(body);
        Mask(json);
        return platform::DumpJson(json);
    } catch (const platform::JsonError&) {
        return kMask;  // There is no telling what it holds.
    }
}

}  // namespace

std::string LogUtil::MessageOf(std::string_view text) {
    return fmt::format("a message of {} bytes", text.size());
}

void LogUtil::LogRequestInfo(const ORVBehaviour& component, const RequestInfo& request, int responseCode) {
    if (!component.AllowLogRuntime()) return;
    Log::Info("{}: {} send {} bytes \n{}", request.uri, responseCode, request.bodyRaw.size(),
              Masked(request.GetDataString()));
}

}  // namespace ORV
