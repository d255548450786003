/*
 * Turns the things the game counts into analytics events. Operations with fixed parameters hand
 * them to LogLater, which wraps them in an action for Later; those that need the game's state at
 * logging time give Later an action of their own. Later runs the action on the singleton after a
 * short delay, and LogEvent is where every event finally leaves.
 */
#include "game/analytics/FirebaseTrackings.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "platform/Letters.h"
#include "platform/Services.h"

namespace game {
namespace {

using Str = const std::string&;

// In seconds of game time, so an event asked for while the time scale is 0, as during a house ad,
// waits until the game runs again.
constexpr float kDelay = 0.1f;

DataController& Data() {
    return DataController::Instance();
}

// Gives earn and spend events the same shape: "ruby", 5 and "shop" become virtual_currency_name
// ruby, value 5 and item_name shop.
std::vector<EventParameter> Currency(Str currency, int value, Str itemName) {
    return {{"virtual_currency_name", currency}, {"value", value}, {"item_name", itemName}};
}

std::string CurrentLevelText() {
    const std::optional<LevelData>& level = LevelDataController::Instance().currentLevel;
    // With no current level the text is empty, and the failure is still logged.
    return level ? FirebaseTrackings::LevelText(level->chapter, level->id) : std::string();
}

/// The level is taken now, and `source` when the event is logged.
Action AdFailure(const char* name, std::string DataController::*source, Str message) {
    // The message is copied into the action, so it outlives the caller's string. `name` is copied
    // only as a pointer and must stay valid until the event is logged, as a literal does.
    return [=, level = CurrentLevelText()] {
        FirebaseTrackings::LogEvent(name, {{"source", Data().*source}, {"level_name", level}, {"errormsg", message}});
    };
}

}  // namespace

void FirebaseTrackings::LogEvent(Str name, const std::vector<EventParameter>& parameters) {
    Platform().Analytics().LogEvent(name, parameters);
}

// The action is taken by value so that the coroutine owns it: the caller's own is gone by the time
// the wait ends.
Routine FirebaseTrackings::Delayed(Action log) {
    co_await Seconds(kDelay);
    log();
}

void FirebaseTrackings::Later(Action log) {
    // With no singleton to run the routine, the action is dropped and nothing is logged. LogEvent
    // itself does not need the singleton.
    if (instance) instance->StartRoutine(Delayed(std::move(log)));
}

void FirebaseTrackings::LogLater(std::string name, std::vector<EventParameter> parameters) {
    Later([name = std::move(name), parameters = std::move(parameters)] { LogEvent(name, parameters); });
}

std::string FirebaseTrackings::LevelText(int chapter, int id) {
    // The stars are read at the time of the call, so the same level can give a different text
    // before and after a win.
    return fmt::format("{}_{}_{}", chapter, id, GameStore::For(chapter).GetLevelState(chapter, id));
}

void FirebaseTrackings::LogEventLevelStart(Str level) {
    LogLater("level_start", {{"level_name", level}});
}

void FirebaseTrackings::LogEventLevelEnd(Str level) {
    LogLater("level_end", {{"level_name", level}});
}

void FirebaseTrackings::LogEventBooster(Str itemName, Str level) {
    LogLater("booster_used", {{"source", itemName}, {"level_name", level}});
}

void FirebaseTrackings::LogEventMini(Str eventname, Str state) {
    LogLater(eventname, {{"action", state}});
}

void FirebaseTrackings::LogEventEarn(int value, Str earn, Str actionName) {
    LogLater("earn_virtual_currency", Currency(earn, value, actionName));
}

void FirebaseTrackings::LogEventEarnRuby(int rubyAmount, Str source) {
    // Shares its event name with LogEventEarn, but fixes the currency and skips the delay.
    LogEvent("earn_virtual_currency", Currency("ruby", rubyAmount, source));
}

void FirebaseTrackings::LogEventSpend(int value, Str spend, Str actionName) {
    LogLater("spend_virtual_currency", Currency(spend, value, actionName));
}

void FirebaseTrackings::LogEventPiggy(int ruby) {
    // The amount is fixed at the call, while the piggy level is read when the event is logged: at
    // level 2 the source is "piggy2".
    Later([ruby] {
        LogEvent("tracking_piggy", {{"source", fmt::format("piggy{}", Data().PbLevel())}, {"value", ruby}});
    });
}

void FirebaseTrackings::LogEventShopBuySuccess(Str type, Str id) {
    LogLater("shop_inapp_success", {{"source", type}, {"item_name", id}});
}

void FirebaseTrackings::LogEventYearBuySuccess(Str nameEvent) {
    LogLater("event_year", {{"source", nameEvent}});
}

void FirebaseTrackings::LogEventAction(Str acName, Str popupName, int item) {
    // The popup's name becomes the parameter's key, not its value: "open", "shop" and 3 log the
    // event "open" with shop = 3.
    LogLater(acName, {{popupName, item}});
}

void FirebaseTrackings::LogEventAds(Str state, Str adsName) {
    LogLater(state, {{"source", platform::LowerCase(adsName)}});
}

void FirebaseTrackings::LogEventPassTapToButton() {
    LogLater("event_pass", {{"action", "view"}});
}

void FirebaseTrackings::LogEventPassComplete() {
    LogLater("event_pass", {{"action", "complete"}});
}

void FirebaseTrackings::LogEventPassClaimFreeItemLevel(Str source) {
    // For source "5" this sends "reward_5"; the golden track below has its own event name and
    // sends "golden_5".
    LogLater("event_pass_reward", {{"source", "reward_" + source}});
}

void FirebaseTrackings::LogEventPassClaimVipItemLevel(Str source) {
    LogLater("event_pass_reward_golden", {{"source", "golden_" + source}});
}

void FirebaseTrackings::LogEventPassUserClickBuy(Str source, Str level) {
    LogLater("battlepass_user_click_buy", {{"source", source}, {"level_name", level}});
}

void FirebaseTrackings::LogEventPassUserBuySuccess(Str level) {
    LogLater("battlepass_user_buy_success", {{"level_name", level}});
}

void FirebaseTrackings::LogEventAdsFullLoad() {
    // The scene is read when the event is logged, so a change of scene during the delay shows up
    // in it.
    Later([] { LogEvent("ad_inter_load", {{"source", Data()._scene}}); });
}

void FirebaseTrackings::LogEventAdsFullShowSuc() {
    Later([] { LogEvent("ad_inter_show", {{"source", Data().posiAdsShow}}); });
}

void FirebaseTrackings::LogEventAdsFullClick() {
    Later([] { LogEvent("ad_inter_click", {{"source", Data().posiAdsShow}}); });
}

void FirebaseTrackings::LogEventAdsFullShowFail(Str msg) {
    // Show failures take their source from `posiAdsShow`, like the show and click events above.
    Later(AdFailure("ad_inter_show_fail", &DataController::posiAdsShow, msg));
}

void FirebaseTrackings::LogEventAdsFullLoadFail(Str msg) {
    // Load failures take it from `_scene` instead, like the load event.
    Later(AdFailure("ad_inter_load_fail", &DataController::_scene, msg));
}

void FirebaseTrackings::LogNEvent(Str eventName) {
    LogLater(eventName, {});
}

void FirebaseTrackings::LogPayingType() {
    // The type is worked out at the call, so a change during the delay does not reach the
    // property.
    Later([type = TypeUser()] { Platform().Analytics().SetUserProperty("paying_type", type); });
}

std::string FirebaseTrackings::TypeUser() {
    return Data().PayingType();
}

}  // namespace game
