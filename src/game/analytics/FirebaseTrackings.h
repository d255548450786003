#pragma once

#include <string>
#include <vector>

#include "game/frame/Singleton.h"
#include "platform/outside/Analytics.h"

namespace game {

/// A named value of an analytics event: `{"level", 3}` or `{"source", "shop"}`.
using EventParameter = platform::Analytics::Parameter;

/// The game's entry point to the analytics service: one operation for each thing that is counted, which fixes the
/// names of the event and its parameters. Unless it says otherwise, an operation logs a tenth of a second of game time
/// later. The operations are static.
class FirebaseTrackings final : public Singleton<FirebaseTrackings> {
public:
    /// Logs any event, at once.
    static void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {});
    /// A level as the events describe it: chapter, id and the player's stars, as in "3_12_1".
    static std::string LevelText(int chapter, int id);

    static void LogEventLevelStart(const std::string& level);
    static void LogEventLevelEnd(const std::string& level);
    static void LogEventBooster(const std::string& itemName, const std::string& level);
    static void LogEventMini(const std::string& eventname, const std::string& state);

    static void LogEventEarn(int value, const std::string& earn, const std::string& actionName);
    /// Logs at once.
    static void LogEventEarnRuby(int rubyAmount, const std::string& source);
    static void LogEventSpend(int value, const std::string& spend, const std::string& actionName);
    static void LogEventPiggy(int ruby);
    static void LogEventShopBuySuccess(const std::string& type, const std::string& id);
    static void LogEventYearBuySuccess(const std::string& nameEvent);

    static void LogEventAction(const std::string& acName, const std::string& popupName, int item);
    /// `state` is "ads_show" when an offer is displayed and "ads_viewed" after its reward. The name is sent in lower
    /// case.
    static void LogEventAds(const std::string& state, const std::string& adsName);

    static void LogEventPassTapToButton();
    static void LogEventPassClaimFreeItemLevel(const std::string& source);
    static void LogEventPassClaimVipItemLevel(const std::string& source);
    static void LogEventPassComplete();
    static void LogEventPassUserClickBuy(const std::string& source, const std::string& level);
    static void LogEventPassUserBuySuccess(const std::string& level);

    static void LogEventAdsFullLoad();
    static void LogEventAdsFullShowSuc();
    static void LogEventAdsFullClick();
    static void LogEventAdsFullShowFail(const std::string& msg);
    static void LogEventAdsFail(const std::string& msg) { LogEventAdsFullShowFail(msg); }
    static void LogEventAdsFullLoadFail(const std::string& msg);

    static void LogNEvent(const std::string& eventName);

    /// Sets the user property "paying_type".
    static void LogPayingType();
    static std::string TypeUser();

private:
    static void Later(Action log);
    static void LogLater(std::string name, std::vector<EventParameter> parameters);
    static Routine Delayed(Action log);
};

}  // namespace game
