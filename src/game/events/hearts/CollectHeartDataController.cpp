#include "game/events/hearts/CollectHeartDataController.h"

#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/RecordTools.h"
#include "game/events/LoadEventTable.h"

namespace game {

Items CollectHeartTier::Reward() const {
    return item.items.front().Resolve(RewardId::kFirstSkin);
}

void CollectHeartData::Check() const {
    LiveEventData::Check();
    if (!active) return;
    RequireEntries("ItemCollectHeart", ItemCollectHeart.size(), kTiers);
    for (const CollectHeartTier& tier : ItemCollectHeart) RequireEntries("items", tier.item.items.size(), 1);
}

void CollectHeartDataController::LoadDefaultCollectHeartData() {
    Load(FirebaseServiceController::GetCollectHeartData());
}

}  // namespace game
