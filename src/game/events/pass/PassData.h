#pragma once

#include "game/events/LiveEventData.h"

namespace game {

struct ItemEventPassDataDefault {
    /// The points at which it unlocks, counted from the start.
    int ticketRequire = 0;
    NamedRewards itemFree;
    NamedRewards itemVip;

    void Fields(auto& field) {
        field("ticketRequire", ticketRequire);
        field("itemFree", itemFree);
        field("itemVip", itemVip);
    }
};

/// The record of a pass. The two differ only in what they call their tiers.
struct PassData : LiveEventData {
    static constexpr int kTiers = 30;

    std::vector<ItemEventPassDataDefault> tiers;

    void Check() const;
};

struct EventPassData : PassData {
    void Fields(auto& field) {
        LiveEventData::Fields(field);
        field("ItemEventPass", tiers);
    }
};

struct ChristmasNightData : PassData {
    void Fields(auto& field) {
        LiveEventData::Fields(field);
        field("ItemChristmasNight", tiers);
    }
};

class EventPassDataController : public LiveEventDataController<EventPassData> {
public:
    static void LoadDefaultEventPassData();
};

class ChristmasNightDataController : public LiveEventDataController<ChristmasNightData> {
public:
    static void LoadDefaultChristmasNightData();
};

}  // namespace game
