#include "services/ranking/ORVLeaderboard.h"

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

void ORVLeaderboard::GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                                          ErrorCallback errorCallback) {
    const auto handle = [onComplete](const std::string& reply) {
        Notify(onComplete, LeaderboardInfo::From(platform::FromJsonText<LeaderboardInfoRaw>(reply)));
    };
    ORVBehaviour::Send(RequestInfo::Get(DomainHelper::Active().domainGame + "/api/leaderboard/global"), handle,
                       errorCallback);
}

void ORVLeaderboard::UpdateScore(std::int64_t score, Action onComplete, ErrorCallback errorCallback) {
    const std::string url = DomainHelper::Active().domainGame + "/api/leaderboard/update";
    ORVBehaviour::Send(ORVRequestResolver::Resolve(url, LeaderboardUpdateScoreRequest{score}),
                       ExpectAcceptance(onComplete, errorCallback), errorCallback);
}

}  // namespace ORV
