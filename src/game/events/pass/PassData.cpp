/*
 * Loads the records of both passes from the Firebase service and checks their tiers.
 */
#include "game/events/pass/PassData.h"

#include "game/config/FirebaseServiceController.h"
#include "game/config/RecordTools.h"
#include "game/events/LoadEventTable.h"

namespace game {

void PassData::Check() const {
    LiveEventData::Check();
    // An inactive record may have missing or incomplete tiers. An active one must meet the
    // requirements below, since Pass looks rewards up by tier.
    if (!active) return;
    RequireEntries("tiers", tiers.size(), kTiers);
    for (const ItemEventPassDataDefault& tier : tiers) {
        RequireEntries("itemFree", tier.itemFree.items.size(), 1);
        RequireEntries("itemVip", tier.itemVip.items.size(), 1);
    }
}

void EventPassDataController::LoadDefaultEventPassData() {
    Load(FirebaseServiceController::GetEventPassData());
}

void ChristmasNightDataController::LoadDefaultChristmasNightData() {
    Load(FirebaseServiceController::GetChristmasNightData());
}

}  // namespace game
