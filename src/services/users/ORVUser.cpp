/*
 * Writes and reads the user's properties through ORVBehaviour. A set that cannot leave yet is kept
 * in the shared ORVUser, where a single routine waits for login and network and then sends it.
 * Reads and the install channel update are sent at once, without that wait.
 */
#include "services/users/ORVUser.h"

#include "services/core/DomainHelper.h"
#include "services/core/LogUtil.h"
#include "services/core/MemberName.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"
#include "services/records/UserProperties.h"

namespace ORV {
namespace {

const std::string& Host() {
    return DomainHelper::Active().domainORV;
}

// Needs an existing ORVBehaviour, as it uses the instance unchecked; SetUserProperties tests for
// one first.
bool CanSend() {
    return ORVBehaviour::GetInstance()->IsLoggedIn() && Utils::IsOnline();
}

bool IsAcceptable(const Property& property) {
    if (property.name.empty()) {
        Log::Error("Property name is null or empty!!");
        return false;
    }
    // These two appear in the rankings' rows, whose parts are separated by bars.
    const auto* text = std::get_if<std::string>(&property.value);
    // Only text is tested: the name "a|b" is refused, while the same text under "scene" passes.
    if ((property.name == "name" || property.name == "avatar") && text && text->find('|') != std::string::npos) {
        Log::Error("Invalid character in {}", *text);
        return false;
    }
    return true;
}

// A refused property is left out and the others still go. Of two with the same name, the later one
// wins.
RequestInfo ToRequestInfo(const std::vector<Property>& properties) {
    platform::Json body = platform::Json::object();
    for (const Property& property : properties) {
        if (IsAcceptable(property)) std::visit([&](const auto& value) { body[property.name] = value; }, property.value);
    }
    return ORVRequestResolver::Resolve(Host() + "/api/user/set", body);
}

}  // namespace

std::string NameOf(PropertyPreset preset) {
    // The texts stand in the order of the enumerators, so a new property needs its text at the
    // matching place.
    return MemberName(preset, PropertyPreset::name,
                      {"name", "avatar", "facebookId", "email", "firebaseId", "lang", "userType", "fcmToken", "scene",
                       "deviceName", "orvid", "receiveData"});
}

void ORVUser::SetUserProperties(std::vector<Property> properties) {
    ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    if (!sdk) return;
    if (CanSend()) return ORVBehaviour::Send(ToRequestInfo(properties));

    auto& held = engine::App().Shared<ORVUser>();
    held.queueParams = std::move(properties);
    // A routine that is still waiting reads queueParams only when it resumes, so replacing the set
    // above is enough and a second routine would send it twice.
    if (!held.delayRequestHandle.IsRunning()) held.delayRequestHandle = sdk->StartRoutine(held.IEDelaySetProperty());
}

// It ends as soon as the request has left, so that a set held during that request gets a routine of its own.
engine::Routine ORVUser::IEDelaySetProperty() {
    co_await engine::Until(CanSend);
    ORVBehaviour::Send(ToRequestInfo(queueParams));
}

void ORVUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    // Each name is escaped before the joining, so that the commas between them stay separators.
    for (const PropertyPreset field : fields) names.push_back(platform::EscapeUrl(NameOf(field)));
    ORVBehaviour::Send(RequestInfo::Get(fmt::format("{}/api/user/properties?fields={}", Host(), fmt::join(names, ","))),
                       std::move(onSuccess), std::move(errorCallBack));
}

void ORVUser::GetProperties(const std::function<void(const UserProperties&)>& onSuccess,
                            const ErrorCallback& errorCallBack) {
    const auto handle = [=](const std::string& reply) {
        if (reply.empty()) return Notify(errorCallBack, status::kRefused, "Not Found Data");
        Notify(onSuccess, platform::FromJsonText<UserProperties>(reply));
    };
    // The empty list leaves nothing after "fields=", which asks for every property. The handler
    // holds copies of both callbacks, as the reply may come after this call has returned.
    GetProperties({}, RefuseOnFailure(errorCallBack, handle), errorCallBack);
}

void ORVUser::UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                   ErrorCallback errorCallBack) {
    const std::string url = DomainHelper::FormatUrl(
        Host(), "/api/user/update/install-channel?installChannel={}&userClassify={}", installChannel, userClassify);
    ORVBehaviour::Send(RequestInfo::Get(url), {}, std::move(errorCallBack));
}

}  // namespace ORV
