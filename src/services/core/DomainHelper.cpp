#include "services/core/DomainHelper.h"

#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {
namespace {

DomainHelper& Table() {
    return engine::App().Shared<DomainHelper>();
}

std::string ConfiguredHost(const char* role) {
    return engine::Platform().Settings().Host(role);
}

bool UsesMessagePack() {
    const ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    return sdk && sdk->GetRequestContentType() == RequestContentType::MessagePack;
}

void Replace(std::string& base, const std::string& offered) {
    if (platform::IsHttpUrl(offered)) {
        base = offered.substr(0, offered.find_last_not_of('/') + 1);
    } else if (!offered.empty()) {
        Log::Warning("The configuration names a host that is not an http(s) address; keeping {}", base);
    }
}

}  // namespace

DomainHelper::DomainHelper() {
    auto fromSettings = [](const char* role, std::string& host) { host = ConfiguredHost(role); };
    bases.Fields(fromSettings);
    Select(Environment::Production);
}

const DomainHelper::Hosts& DomainHelper::Active() {
    return Table().active;
}

void DomainHelper::SetDomain(Environment environment) {
    Table().Select(environment);
}

void DomainHelper::SetDomain(const DomainConfig& domains) {
    using Config = DomainConfig;
    for (const auto role : {&Config::game, &Config::orvProd, &Config::orvDev, &Config::sso, &Config::ads,
                            &Config::orvAnalytic, &Config::orvSessionTime}) {
        Replace(Table().bases.*role, domains.*role);
    }
}

std::string DomainHelper::GetConfigUrl() {
    return ConfiguredHost("config") + "/api/config";
}

std::string DomainHelper::GetLoginUrl() {
    return Active().domainSSO + (UsesMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return Active().domainAnalytic +
           (UsesMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetGeolocationUrl() {
    return ConfiguredHost("geo") + "/api/geo";
}

void DomainHelper::Select(Environment environment) {
    if (environment == Environment::Production) {
        active = {bases.orvProd, bases.sso, bases.game, bases.ads, bases.orvAnalytic, bases.orvSessionTime};
    } else if (environment == Environment::Development) {
        const std::string& host = bases.orvDev;
        active = {host, host, host, host, host, host};
    }
}

}  // namespace ORV
