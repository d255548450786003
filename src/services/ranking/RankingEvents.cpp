#include "services/ranking/RankingEvents.h"

#include <utility>

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"
#include "services/records/ORVSerializer.h"

namespace ORV {
namespace {

struct EventScoreUpdateData {
    std::string eventId;
    int score = 0;

    void Fields(auto& field) {
        field("eventId", eventId);
        field("score", score);
    }
};

template <class... Values>
std::string RankingUrl(const char* path, const Values&... values) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainGame + "/api/sdk/ranking/", path, values...);
}

template <class Raw, class Record>
TextCallback UnpackList(ListCallback<Record> onComplete) {
    return [onComplete](const std::string& reply) {
        Notify(onComplete, ConvertAll<Record>(platform::FromJsonText<std::vector<Raw>>(reply)));
    };
}

}  // namespace

template <RankingType kType>
void RankingEvents<kType>::GetFinishEvents(ListCallback<EventFinishedData> onComplete, ErrorCallback errorCallback) {
    ORVBehaviour::Send(RequestInfo::Get(RankingUrl("finishes?rankingType={}", static_cast<int>(kType))),
                       UnpackList<EventFinishedRawData>(std::move(onComplete)), std::move(errorCallback));
}

template <RankingType kType>
void RankingEvents<kType>::ClaimReward(const std::string& eventId, const Action& onSuccess,
                                       const ErrorCallback& errorCallback) {
    ORVBehaviour::Send(RequestInfo::Get(RankingUrl("claim/{}?rankingType={}", eventId, static_cast<int>(kType))),
                       ExpectAcceptance(onSuccess, errorCallback), errorCallback);
}

template class RankingEvents<RankingType::Timeline>;
template class RankingEvents<RankingType::Progress>;

void ORVEventProgress::GetEventData(const std::string& triggerPoint,
                                    const std::function<void(const EventData&)>& onEventExist,
                                    ErrorCallback errorCallback) {
    const auto handle = [onEventExist](const std::optional<EventRawData>& raw) {
        if (raw) Notify(onEventExist, EventData::From(*raw));
    };
    ORVBehaviour::Send(RequestInfo::Get(RankingUrl("events?rankingType=2&triggerPoint={}", triggerPoint)),
                       ORVSerializer::Decoding<EventRawData>("EventRawData", handle), std::move(errorCallback));
}

void ORVEventProgress::UpdateScore(const std::string& eventId, int score) {
    ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    if (!sdk || !sdk->IsAllowSendScore()) return;
    ORVBehaviour::Send(
        ORVRequestResolver::Resolve(RankingUrl("updatescore?rankingType=2"), EventScoreUpdateData{eventId, score}));
    sdk->ResetTimeSendScore();
}

void ORVEventTimeline::GetActiveEventsData(double ratingPoint, ListCallback<EventData> onComplete,
                                           ErrorCallback errorCallback) {
    ORVBehaviour::Send(RequestInfo::Get(RankingUrl("events?rankingType=1&ratingPoint={}", ratingPoint)),
                       UnpackList<EventRawData>(std::move(onComplete)), std::move(errorCallback));
}

void ORVEventTimeline::UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                                    ListCallback<UserData> onComplete, ErrorCallback errorCallback) {
    ORVBehaviour::Send(RequestInfo::Post(RankingUrl("leaderboard/{}?score={}&rankingType=1", eventId, score)),
                       UnpackList<std::string>(std::move(onComplete)), std::move(errorCallback));
}

}  // namespace ORV
