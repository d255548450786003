#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/events/harvest/OrangeHarvestEventController.h"
#include "game/events/hearts/ItemCollectHeartController.h"
#include "game/events/pass/Pass.h"
#include "game/events/spin/LuckySpinPanel.h"
#include "game/level/LiveEventTally.h"
#include "game/shop/holidays/Holiday.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "game/shop/packs/SaleSchedule.h"
#include "game/shop/packs/StarterPackController.h"

namespace game {

// Claims that grant once and mark themselves in the preferences: the daily reward, the tiers of the passes, of Orange
// Harvest and of Collect Heart, the shop's packs that are taken once, the pre-order gift, the day's free spin, the
// spins that a video earned or the tenfold offer bought, and the boxes of the event restaurants' blocks of levels. And
// prizes that are preferences themselves: the energy cap that a pass raises, and the live events' counts of first
// wins, whose mark is the win in the save.
const std::vector<std::string>& DataController::GuardedMarks() const {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = DailyRewardController::ClaimMarkKeys();
        for (const Pass* pass : {&kEventPass, &kChristmasNight})
            std::ranges::copy(pass->ClaimMarkKeys(), std::back_inserter(all));
        std::ranges::copy(OrangeHarvestEventController::ClaimMarkKeys(), std::back_inserter(all));
        std::ranges::copy(ItemCollectHeartController::ClaimMarkKeys(), std::back_inserter(all));
        std::ranges::copy(SalePack::AllIds(), std::back_inserter(all));
        std::ranges::copy(PreOrderGiftController::ClaimMarkKeys(), std::back_inserter(all));
        all.emplace_back(StarterPackController::kTakenKey);
        for (const Holiday& holiday : Holiday::All()) {
            for (int card = 1; card <= Holiday::kCards; ++card) all.push_back(holiday.CardId(card));
        }
        std::ranges::copy(LiveEventTally::ClaimMarkKeys(), std::back_inserter(all));
        std::ranges::copy(LuckySpinPanel::ClaimMarkKeys(), std::back_inserter(all));
        std::ranges::copy(EventDataController::ClaimMarkKeys(), std::back_inserter(all));
        all.emplace_back(kMaxEnergyKey);
        return all;
    }();
    return keys;
}

}  // namespace game
