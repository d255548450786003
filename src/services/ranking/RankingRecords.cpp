#include "services/ranking/RankingRecords.h"

#include <fmt/format.h>

#include <stdexcept>

#include "services/core/Utils.h"

namespace ORV {
namespace {

/// The parts between bars, empty ones included. Throws when there are fewer than `least`.
std::vector<std::string> SplitRow(const std::string& row, size_t least = 0) {
    std::vector<std::string> parts(1);
    for (const char c : row) {
        if (c == '|') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() < least)
        throw std::runtime_error(fmt::format("The row \"{}\" has fewer than {} parts", row, least));
    return parts;
}

template <class Integer>
Integer NumberOrZero(const std::string& text) {
    return Utils::ParseInteger<Integer>(text).value_or(0);
}

}  // namespace

RewardTopData RewardTopData::From(const RewardTopRawData& raw) {
    const auto ranks = SplitRow(raw.topRange, 2);
    return {NumberOrZero<int>(ranks[0]), NumberOrZero<int>(ranks[1]), raw.reward};
}

UserData UserData::From(const std::string& row) {
    constexpr size_t kParts = 4;
    const auto parts = SplitRow(row, kParts);
    return {parts[0], parts[1], parts[2], NumberOrZero<int>(parts[3]), parts.size() > kParts};
}

EventData EventData::From(const EventRawData& raw) {
    return {static_cast<const EventHeader&>(raw), ConvertAll<RewardTopData>(raw.rewards)};
}

EventFinishedData EventFinishedData::From(const EventFinishedRawData& raw) {
    return {static_cast<const EventOutcome&>(raw), ConvertAll<UserData>(raw.topPlayerRawDatas)};
}

LeaderboardItem LeaderboardItem::From(const std::string& row) {
    constexpr size_t kParts = 7;
    auto parts = SplitRow(row);
    parts.resize(kParts);
    return {parts[0], parts[1], parts[2], parts[3], parts[4], NumberOrZero<std::int64_t>(parts[5]), parts[6] == "0"};
}

LeaderboardInfo LeaderboardInfo::From(const LeaderboardInfoRaw& raw) {
    return {static_cast<const LeaderboardStanding&>(raw), ConvertAll<LeaderboardItem>(raw.leaderboard)};
}

}  // namespace ORV
