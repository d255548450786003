#pragma once

#include "services/core/Callbacks.h"
#include "services/ranking/RankingRecords.h"

namespace ORV {

/// The one global leaderboard. Both calls need a login.
class ORVLeaderboard {
public:
    static std::string GetLeaderboardGlobalUrl();
    static std::string UpdateScoreUrl();
    static void GetLeaderBoardGlobal(const std::function<void(const LeaderboardInfo&)>& onComplete,
                                     ErrorCallback errorCallback = {});
    static void UpdateScore(std::int64_t score, const Action& onComplete, const ErrorCallback& errorCallback = {});
};

}  // namespace ORV
