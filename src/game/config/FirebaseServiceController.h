#pragma once

#include <string>

#include "game/config/Tuning.h"
#include "game/frame/Singleton.h"

namespace platform {
class Accounts;
}

namespace game {

/// The consent setting of the remote configuration.
struct RemoteCMPData {
    int type = 0;

    void Fields(auto& field) { field("type", type); }
};

/// Starts the game: holds the logo for a moment, fetches the remote configuration and goes on to the login screen.
/// For the rest of the run it is the catalogue of tuning tables; pass what a getter returns to ReadTuning.
class FirebaseServiceController final : public Singleton<FirebaseServiceController> {
public:
    bool hasCompleteInitFirebase = false;
    RemoteCMPData remoteCMPData;

    static Tuning GetLevelData(const std::string& key) { return {key, "LevelsData/" + key}; }
    static Tuning GetEventLevelData(const std::string& key) { return {key, "Events/LevelsData/" + key}; }
    static Tuning GetRestaurantData(const std::string& key) { return {"", "RestaurantsData/" + key}; }
    static Tuning GetEventRestaurantData(const std::string& key) { return {key, "Events/RestaurantsData/" + key}; }
    static Tuning GetItemsData() { return Named("item_config"); }
    static Tuning GetVersionApp() { return Named("version_data"); }
    static Tuning GetDeviceId() { return Named("deviceid_data"); }
    static Tuning GetExtraJobData() { return Named("extrajob_data"); }
    static Tuning GetFreeBoostLevelConfig() { return Named("free_boost_level_data"); }
    static Tuning GetAdsRewardData() { return Named("ads_reward_data").Shipped(); }
    static Tuning GetAchivement() { return {"achivement_datas", "achivement"}; }
    static Tuning GetChristmasNightData() { return Named("christmas_night_all_data"); }
    static Tuning GetEventPassData() { return Named("event_pass_all_data"); }
    static Tuning GetItemOrangeHarvest() { return Named("item_orange_harvest_datas"); }
    static Tuning GetCollectHeartData() { return Named("collect_heart_all_data"); }
    static Tuning GetChristmasCalendarData() { return Named("christmas_ui_noel"); }
    static Tuning GetDailyRewardData() { return Named("daily_reward_data"); }
    static Tuning GetIAPPacksData() { return Named("iap_packs"); }
    static Tuning GetPlayerClassifyData() { return Named("player_classify_data"); }
    static Tuning GetNewUpdateData() { return Logged(Named("new_update"), "new_update "); }
    static Tuning GetLuckySpinData() { return Named("lucky_spin"); }
    static Tuning GetEventData() { return Named("event_data"); }
    static Tuning GetRemoteCMPData() { return Logged(Named("remote_CMP"), "remote_CMP: "); }

    /// "1" opens the full shop inside levels.
    static std::string GetABTestShop();
    /// "0" chooses the rating panel's plain entrance.
    static std::string GetRateConfig();
    static std::string GetShowInterstitial();
    /// A remote number without its fraction; 0 for anything else.
    static int GetSubscribe(const std::string& key);

    /// The account service.
    static platform::Accounts& GetAthInstance();

private:
    static Tuning Named(const std::string& name) { return {name, name}; }
    static Tuning Logged(Tuning tuning, std::string_view prefix);

    void OnStarted() override;
    Routine StartUp();
    void InitFirebase();
    void OnFetchCompleted();
    void GoToLogin();
};

}  // namespace game
