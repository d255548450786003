/*
 * Turns a tier's record into its reward and checks that an active record has its 20 tiers with an
 * entry for each, which Reward needs because it reads the front one.
 */
#include "game/events/hearts/CollectHeartDataController.h"

#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/RecordTools.h"
#include "game/events/LoadEventTable.h"

namespace game {

Items ItemCollectHeartDataDefault::Reward() const {
    // Only this event knows these two names.
    const NamedReward& first = item.items.front();
    // These are matched before Resolve is asked: "Avatar CN" with number 1 gives {8, 1}.
    if (first.typeReward == "Avatar CN") return {8, first.number};
    if (first.typeReward == "Avatar CN 2") return {60, first.number};
    return first.Resolve(RewardId::kFirstSkin);
}

void CollectHeartData::Check() const {
    LiveEventData::Check();
    // An inactive record may come without tiers.
    if (!active) return;
    RequireEntries("ItemCollectHeart", ItemCollectHeart.size(), kTiers);
    for (const ItemCollectHeartDataDefault& tier : ItemCollectHeart) RequireEntries("items", tier.item.items.size(), 1);
}

void CollectHeartDataController::LoadDefaultCollectHeartData() {
    Load(FirebaseServiceController::GetCollectHeartData());
}

}  // namespace game
