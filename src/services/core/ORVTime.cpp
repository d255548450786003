#include "services/core/ORVTime.h"

#include <stdexcept>

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {

std::string ORVTime::TimeUrl() {
    return DomainHelper::Active().domainORV + "/api/time/utctime";
}

void ORVTime::GetUTCTime(const std::function<void(platform::Instant)>& onSuccess, const TextCallback& onFail) {
    const auto onError = [onFail](std::int64_t, const std::string& text) { Notify(onFail, text); };
    const auto handle = [onSuccess](const std::string& reply) {
        const auto ticks = Utils::ParseInteger<std::int64_t>(reply);
        if (!ticks) return;
        if (*ticks < 0 || *ticks >= platform::ToTicks(platform::Instant::max())) {
            throw std::out_of_range("The server's time is not a date");
        }
        Notify(onSuccess, platform::FromTicks(*ticks));
    };
    ORVBehaviour::Send(RequestInfo::Get(TimeUrl()), RefuseOnFailure(onError, handle), onError,
                       Authentication::Optional);
}

}  // namespace ORV
