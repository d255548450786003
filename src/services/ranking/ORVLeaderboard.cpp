#include "services/ranking/ORVLeaderboard.h"

#include <utility>

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"

namespace ORV {
namespace {

struct LeaderboardUpdateScoreRequest {
    std::int64_t score = 0;

    void Fields(auto& field) { field("score", score); }
};

}  // namespace

std::string ORVLeaderboard::GetLeaderboardGlobalUrl() {
    return DomainHelper::Active().domainGame + "/api/leaderboard/global";
}

void ORVLeaderboard::GetLeaderBoardGlobal(const std::function<void(const LeaderboardInfo&)>& onComplete,
                                          ErrorCallback errorCallback) {
    const auto handle = [onComplete](const std::string& reply) {
        Notify(onComplete, LeaderboardInfo::From(platform::FromJsonText<LeaderboardInfoRaw>(reply)));
    };
    ORVBehaviour::Send(RequestInfo::Get(GetLeaderboardGlobalUrl()), handle, std::move(errorCallback));
}

std::string ORVLeaderboard::UpdateScoreUrl() {
    return DomainHelper::Active().domainGame + "/api/leaderboard/update";
}

void ORVLeaderboard::UpdateScore(std::int64_t score, const Action& onComplete, const ErrorCallback& errorCallback) {
    ORVBehaviour::Send(ORVRequestResolver::Resolve(UpdateScoreUrl(), LeaderboardUpdateScoreRequest{score}),
                       ExpectAcceptance(onComplete, errorCallback), errorCallback);
}

}  // namespace ORV
