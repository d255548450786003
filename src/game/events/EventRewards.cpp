/*
 * Sorts event prizes into currencies, which are summed, and inventory items, which are listed, and
 * draws and logs prizes.
 */
#include "game/events/EventRewards.h"

#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"

namespace game {

bool IsCurrency(int id) {
    return id == RewardId::kGold || id == RewardId::kRuby || id == RewardId::kUnlimitedEnergy;
}

bool IsPrize(int id) {
    return IsCurrency(id) || DataController::Instance().GetItemDataById(id);
}

RewardOffer OfferOf(std::span<const Items> rewards) {
    RewardOffer offer;
    for (const Items& reward : rewards) {
        if (reward.itemId == 0 || reward.itemQuantity <= 0) continue;
        switch (reward.itemId) {
            case RewardId::kGold: offer.gold += reward.itemQuantity; break;
            case RewardId::kRuby: offer.ruby += reward.itemQuantity; break;
            case RewardId::kUnlimitedEnergy: offer.unlimitedMinutes += reward.itemQuantity; break;
            // Items are not merged: two entries with the same id stay two entries, in table order.
            default: offer.items.push_back(reward);
        }
    }
    return offer;
}

int SetGemForLastReward() {
    // The upper bounds are exclusive. Draws 0 to 7 give 50 to 200 rubies, 8 gives 201 to 300 and 9
    // gives 301 to 400.
    const int draw = Random::Range(0, 10);
    if (draw < 8) return Random::Range(50, 201);
    return draw == 8 ? Random::Range(201, 301) : Random::Range(301, 401);
}

Action EarningsLog(const RewardOffer& offer, std::string source) {
    // Holds its own copies of the offer and the source, so it can run after the caller's are gone.
    return [offer, source = std::move(source)] {
        if (offer.ruby > 0) LogEarned("ruby", source, offer.ruby);
        if (offer.gold > 0) LogEarned("gold", source, offer.gold);
        if (offer.unlimitedMinutes > 0) LogEarned("unlimit energy", source, offer.unlimitedMinutes);
    };
}

}  // namespace game
