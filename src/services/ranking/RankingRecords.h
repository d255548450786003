#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The ranking records: "raw" as they travel, with rows packed into texts, and unpacked for the game. Unless it says
// otherwise, `From` throws when a row has too few parts.
namespace ORV {

struct RewardTopRawData {
    std::string topRange;  // "first|last"
    std::string reward;

    void Fields(auto& field) {
        field("topRange", topRange);
        field("reward", reward);
    }
};

struct RewardTopData {
    int fromTop = 0;
    int toTop = 0;
    std::string reward;

    static RewardTopData From(const RewardTopRawData& raw);

    void Fields(auto& field) {
        field("fromTop", fromTop);
        field("toTop", toTop);
        field("reward", reward);
    }
};

/// One player of a ranking.
struct UserData {
    std::string userId;
    std::string userName;
    std::string avatar;
    int score = 0;
    bool isSelf = false;

    /// From "id|name|avatar|score", with a fifth part on the player's own row.
    static UserData From(const std::string& row);

    void Fields(auto& field) {
        field("userId", userId);
        field("userName", userName);
        field("avatar", avatar);
        field("score", score);
        field("isSelf", isSelf);
    }
};

/// `triggerPoint` and `eventName` belong to progress events only.
struct EventHeader {
    std::string id;
    std::string scoreType;
    std::string triggerPoint;
    int eventType = 0;
    std::int64_t endTime = 0;
    std::int64_t endClaimTime = 0;
    std::string milestones;
    std::string eventName;

    void Fields(auto& field) {
        field("id", id);
        field("scoreType", scoreType);
        field("triggerPoint", triggerPoint);
        field("eventType", eventType);
        field("endTime", endTime);
        field("endClaimTime", endClaimTime);
        field("milestones", milestones);
        field("eventName", eventName);
    }
};

struct EventRawData : EventHeader {
    std::vector<RewardTopRawData> rewards;

    void Fields(auto& field) {
        EventHeader::Fields(field);
        field("rewards", rewards);
    }
};

/// A ranking event that is running.
struct EventData : EventHeader {
    std::vector<RewardTopData> rewards;

    static EventData From(const EventRawData& raw);

    void Fields(auto& field) {
        EventHeader::Fields(field);
        field("rewards", rewards);
    }
};

struct EventOutcome {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;

    void Fields(auto& field) {
        field("id", id);
        field("top", top);
        field("reward", reward);
        field("milestones", milestones);
    }
};

struct EventFinishedRawData : EventOutcome {
    std::vector<std::string> topPlayerRawDatas;

    void Fields(auto& field) {
        EventOutcome::Fields(field);
        field("topPlayerRawDatas", topPlayerRawDatas);
    }
};

/// A ranking event that has ended, with the player's place in it.
struct EventFinishedData : EventOutcome {
    std::vector<UserData> topPlayerDatas;

    static EventFinishedData From(const EventFinishedRawData& raw);

    void Fields(auto& field) {
        EventOutcome::Fields(field);
        field("topPlayerDatas", topPlayerDatas);
    }
};

/// One player of the global leaderboard.
struct LeaderboardItem {
    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    std::int64_t score = 0;
    bool isSelf = false;

    /// From "code|country|id|name|avatar|score", with "|0" on the player's own row. Missing parts are empty.
    static LeaderboardItem From(const std::string& row);

    void Fields(auto& field) {
        field("countryCode", countryCode);
        field("country", country);
        field("userId", userId);
        field("userName", userName);
        field("avatar", avatar);
        field("score", score);
        field("isSelf", isSelf);
    }
};

/// The player's own place on the global leaderboard.
struct LeaderboardStanding {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    std::int64_t score = 0;
    int rank = 0;
    int limit = 0;

    void Fields(auto& field) {
        field("username", username);
        field("avatar", avatar);
        field("countryCode", countryCode);
        field("countryName", countryName);
        field("score", score);
        field("rank", rank);
        field("limit", limit);
    }
};

struct LeaderboardInfoRaw : LeaderboardStanding {
    std::vector<std::string> leaderboard;

    void Fields(auto& field) {
        LeaderboardStanding::Fields(field);
        field("leaderboard", leaderboard);
    }
};

struct LeaderboardInfo : LeaderboardStanding {
    std::vector<LeaderboardItem> leaderboard;

    static LeaderboardInfo From(const LeaderboardInfoRaw& raw);

    void Fields(auto& field) {
        LeaderboardStanding::Fields(field);
        field("leaderboard", leaderboard);
    }
};

template <class Record, class Raw>
std::vector<Record> ConvertAll(const std::vector<Raw>& raws) {
    std::vector<Record> records;
    records.reserve(raws.size());
    for (const Raw& raw : raws) records.push_back(Record::From(raw));
    return records;
}

}  // namespace ORV
