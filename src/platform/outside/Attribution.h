#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The attribution service, which ties milestones and ad revenue to the campaign that brought the player.
class Attribution {
public:
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        /// Left out of the report when empty.
        std::string placement;
    };
    using Answer = std::function<void(std::string)>;

    virtual ~Attribution() = default;

    /// Tracks the event of `token`. `milestone` names the moment it marks, for whatever keeps a record of it: a token
    /// is a secret of the settings, and a short one is found again from any digest of it.
    virtual void TrackEvent(std::string_view token, std::string_view milestone) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void GetAttributionId(Answer done) = 0;
    virtual void GetSdkVersion(Answer done) = 0;
};

}  // namespace platform
