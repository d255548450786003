#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/net/Url.h"
#include "services/records/ConfigResponse.h"

namespace ORV {

/// The back end's hosts. Each role has a base host, from the machine's settings until the server's configuration
/// replaces it; choosing an environment makes bases active. Only the configuration's own host never changes.
class DomainHelper {
public:
    struct Hosts {
        std::string domainORV;
        std::string domainSSO;
        std::string domainGame;
        std::string domainAds;
        std::string domainAnalytic;
        std::string domainSessionTime;
    };

    DomainHelper();

    static const Hosts& Active();
    /// Development sends every role to the one development host.
    static void SetDomain(Environment environment);
    /// Replaces the bases for which `domains` has an absolute http(s) address. They become active when the
    /// environment is next chosen.
    static void SetDomain(const DomainConfig& domains);

    /// Joins a host and a path, whose places are filled with the percent-encoded `values`.
    template <class... Values>
    static std::string FormatUrl(const std::string& domain, const char* api, const Values&... values) {
        return domain + fmt::format(fmt::runtime(api), platform::EscapeUrl(fmt::to_string(values))...);
    }

    static std::string GetConfigUrl();
    static std::string GetLoginUrl();
    static std::string GetLogEventUrl();
    static std::string GetGeolocationUrl();

private:
    void Select(Environment environment);

    DomainConfig bases;
    Hosts active;
};

}  // namespace ORV
