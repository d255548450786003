/*
 * Adds the player's progress to the resource logs, and takes ruby payments with a check of the
 * balance first.
 */
#include "game/menu/Ledger.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/menu/hooks/ShopHooks.h"

namespace game {

void LogEarned(const std::string& currency, const std::string& source, int amount) {
    ORVController::LogResourceEarn(DataController::Instance().GetMaxPassedLevelToInt(), currency, source, amount);
}

void LogSpent(const std::string& currency, const std::string& source, int amount) {
    ORVController::LogResourceSpend(DataController::Instance().GetMaxPassedLevelToInt(), currency, source, amount);
}

bool PayRubies(int price, const std::string& source, const std::string& boughtItem) {
    DataController& data = DataController::Instance();
    // A balance equal to the price is enough. On refusal nothing is taken or logged.
    if (data.Ruby() < price) {
        ShopHooks::OpenRubyShop();
        return false;
    }
    data.SetRuby(data.Ruby() - price);
    // The spending goes to two logs, one filed under the source and the other under the bought
    // item.
    LogSpent("ruby", source, price);
    FirebaseTrackings::LogEventSpend(price, "ruby", boughtItem);
    return true;
}

}  // namespace game
