#include "game/analytics/FirebaseTrackings.h"

// TODO(unbuilt): neutral bodies.
namespace game {

void FirebaseTrackings::LogEvent(const std::string&, const std::vector<EventParameter>&) {}
std::string FirebaseTrackings::LevelText(int, int) {
    return {};
}
void FirebaseTrackings::LogEventLevelStart(const std::string&) {}
void FirebaseTrackings::LogEventLevelEnd(const std::string&) {}
void FirebaseTrackings::LogEventBooster(const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventMini(const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventEarn(int, const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventEarnRuby(int, const std::string&) {}
void FirebaseTrackings::LogEventSpend(int, const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventPiggy(int) {}
void FirebaseTrackings::LogEventShopBuySuccess(const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventYearBuySuccess(const std::string&) {}
void FirebaseTrackings::LogEventAction(const std::string&, const std::string&, int) {}
void FirebaseTrackings::LogEventAds(const std::string&, const std::string&) {}
void FirebaseTrackings::LogEventPassTapToButton() {}
void FirebaseTrackings::LogEventPassClaimFreeItemLevel(const std::string&) {}
void FirebaseTrackings::LogEventPassClaimVipItemLevel(const std::string&) {}
void FirebaseTrackings::LogPayingType() {}

}  // namespace game
