#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/routine/Routine.h"
#include "services/core/Callbacks.h"

namespace ORV {

struct UserProperties;

/// The user properties that the back end knows. They travel by name.
enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    orvid,
    receiveData
};
std::string NameOf(PropertyPreset preset);

struct Property {
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    Property(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}
    Property(PropertyPreset preset, Value value) : Property(NameOf(preset), std::move(value)) {}

    std::string name;
    Value value;
};

/// The logged-in user's properties on the back end. Without a client component, nothing happens.
class ORVUser {
public:
    /// Before the login or while offline the set is held until it can be sent, and replaces any set held before it.
    static void SetUserProperties(std::vector<Property> properties);

    /// Gives the reply as it came. No fields means all of them.
    static void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                              ErrorCallback errorCallBack);
    static void GetProperties(const std::function<void(const UserProperties&)>& onSuccess,
                              const ErrorCallback& errorCallBack);

    static void UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                     ErrorCallback errorCallBack = {});

private:
    engine::Routine IEDelaySetProperty();

    std::vector<Property> queueParams;
    engine::RoutineHandle delayRequestHandle;
};

}  // namespace ORV
