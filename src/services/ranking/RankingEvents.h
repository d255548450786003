#pragma once

#include "services/core/Callbacks.h"
#include "services/ranking/RankingRecords.h"

// The two kinds of ranking event. Every call needs a login; a reply that cannot be unpacked is reported as 500.
namespace ORV {

enum class RankingType { Timeline = 1, Progress = 2 };

template <class Record>
using ListCallback = std::function<void(const std::vector<Record>&)>;

/// What both kinds do alike once an event has ended.
template <RankingType kType>
class RankingEvents {
public:
    static void GetFinishEvents(ListCallback<EventFinishedData> onComplete, ErrorCallback errorCallback = {});
    static void ClaimReward(const std::string& eventId, const Action& onSuccess,
                            const ErrorCallback& errorCallback = {});
};

/// Events that open when the player reaches a trigger point.
class ORVEventProgress : public RankingEvents<RankingType::Progress> {
public:
    /// Calls nothing when there is no such event.
    static void GetEventData(const std::string& triggerPoint, const std::function<void(const EventData&)>& onEventExist,
                             ErrorCallback errorCallback = {});
    /// A score that follows the last one too soon is dropped.
    static void UpdateScore(const std::string& eventId, int score);
};

/// Events that run at set times, for players of a like rating.
class ORVEventTimeline : public RankingEvents<RankingType::Timeline> {
public:
    static void GetActiveEventsData(double ratingPoint, ListCallback<EventData> onComplete,
                                    ErrorCallback errorCallback = {});
    static void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score, ListCallback<UserData> onComplete,
                                             ErrorCallback errorCallback = {});
};

}  // namespace ORV
