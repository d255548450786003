#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The consent-management service, which asks the player's leave for ads where the law wants that.
class Consent {
public:
    struct Request {
        bool underAgeOfConsent = false;
        std::vector<std::string> testDeviceIds;
    };
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~Consent() = default;

    virtual void Update(const Request& request, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace platform
