#pragma once

#include <string>

#include "platform/outside/AdMediation.h"

namespace game {

/// Reports a paid impression to the analytics service, the attribution service and the back end.
class MAXImpressionTracking {
public:
    /// Who saw the ad, as the back end groups its players.
    struct Viewer {
        std::string targetLevel;
        std::string group;
        std::string subGroup;
        std::string userType;
    };

    static void LogImpression(const platform::AdInfo& ad, const Viewer& viewer);
};

}  // namespace game
