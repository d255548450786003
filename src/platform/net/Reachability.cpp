/*
 * Answers from a fixed value where there is one, and otherwise from a scan of the network
 * interfaces whose result is kept for two seconds, so that frequent calls stay cheap.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Settings.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kCheckInterval(2);

bool AnyInterfaceIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let the requests find out.
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Reachability::Reachability(const Settings& settings) {
    // Stays empty, and so leads to scans, only for "auto" with a remote host; "auto" without one
    // gives true, "off" gives false.
    if (settings.network != "auto" || !settings.NamesRemoteHost()) fixedAnswer = settings.network != "off";
}

bool Reachability::IsReachable() const {
    if (fixedAnswer) return *fixedAnswer;
    const auto now = std::chrono::steady_clock::now();
    if (now >= nextCheck) {
        interfaceIsUp = AnyInterfaceIsUp();
        nextCheck = now + kCheckInterval;
    }
    return interfaceIsUp;
}

}  // namespace platform
