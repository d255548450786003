#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/config/Items.h"
#include "game/config/Tuning.h"

namespace game {

/// What the records of the four timed events have in common.
struct LiveEventData {
    bool active = false;
    /// The level whose win opens the event, as "2_5".
    std::string level = "2_5";
    /// The window in which players are introduced to it.
    std::string dayStart;
    std::string dayEnd;

    void Fields(auto& field) {
        field("active", active);
        field("level", level);
        field("dayStart", dayStart);
        field("dayEnd", dayEnd);
    }
    void Check() const { GetLevelOpenEvent(); }

    /// The chapter and the level.
    std::pair<int, int> GetLevelOpenEvent() const;
    const std::string& GetDayStartEvent() const { return dayStart; }
    const std::string& GetDayEndEvent() const { return dayEnd; }
    bool IsInWindow() const;
};

/// A reward of a track, by its name in the tables.
struct NamedReward {
    std::string typeReward;
    int number = 0;

    void Fields(auto& field) {
        field("typeReward", typeReward);
        field("number", number);
    }

    /// The id is 0 for an unknown name. `skinId` is what the event means by a new customer.
    Items Resolve(int skinId) const;
};

struct NamedRewards {
    std::vector<NamedReward> items;

    void Fields(auto& field) { field("items", items); }

    /// The first reward. On a track's opening tier an item comes with the two rewards after it.
    std::vector<Items> Granted(bool isOpeningTier, int skinId) const;
};

/// Where a count of points stands on a track of rising thresholds.
struct TrackProgress {
    TrackProgress(std::vector<int> tierThresholds, int points);

    template <class Tier>
    static TrackProgress On(const std::vector<Tier>& tiers, int points) {
        std::vector<int> thresholds;
        thresholds.reserve(tiers.size());
        for (const Tier& tier : tiers) thresholds.push_back(tier.ticketRequire);
        return {std::move(thresholds), points};
    }

    bool IsComplete() const { return reached == std::ssize(thresholds); }
    /// The points that lie between a tier and the one before it.
    int Span(int tier) const { return thresholds.at(tier) - (tier > 0 ? thresholds[tier - 1] : 0); }

    std::vector<int> thresholds;
    /// How many tiers are reached, which is also the index of the next.
    int reached = 0;
    /// The points within the next tier, and its span. A complete track shows its last tier full.
    int fillNow = 0;
    int fillMax = 0;
};

/// Holds an event's record for the run. Until one is loaded the event is inactive.
template <class Record>
class LiveEventDataController {
public:
    static const Record& Data() { return App().Shared<Record>(); }
    static bool GetActiveEvent() { return Data().active; }

protected:
    /// A table that is damaged or too short is logged, and leaves the event inactive. Defined in LoadEventTable.h.
    static void Load(const Tuning& tuning);
};

}  // namespace game
