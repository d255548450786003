#include "game/data/EventDataController.h"

#include <cmath>

#include "game/config/FirebaseServiceController.h"
#include "game/config/LevelDataController.h"
#include "game/config/ReadTuning.h"
#include "game/data/DataController.h"
#include "game/data/SaveFile.h"
#include "platform/Services.h"
#include "platform/outside/RemoteConfig.h"

namespace game {
namespace {

constexpr int kEventChapters[] = {kFirstEventChapter, kFirstEventChapter + 1};
constexpr int kNothingClaimed = -1;

std::string RewardPreference(int chapter) {
    return fmt::format("event_res_reward_progress_{}", chapter);
}

/// The last remote key that names the restaurant, such as "res_config_51" or "res_config_51_spring"; else empty.
std::string RemoteKeyOf(const std::string& name, int chapter) {
    std::string found;
    for (const auto& [key, value] : Platform().RemoteConfig().AllValues()) {
        if (key.find(name) != std::string::npos && ParseInt(SplitText(key, '_').at(2)) == chapter) found = key;
    }
    return found;
}

std::vector<RestaurantData> ReadEventRestaurants() {
    const auto& remote = FirebaseServiceController::instance;
    std::vector<RestaurantData> restaurants;
    for (int chapter = kFirstEventChapter;; ++chapter) {
        Tuning tuning = FirebaseServiceController::GetEventRestaurantData(fmt::format("res_config_{}", chapter));
        if (!tuning.ShippedText()) return restaurants;
        tuning.key = remote && remote->hasCompleteInitFirebase ? RemoteKeyOf(tuning.key, chapter) : "";
        auto restaurant = TryReadTuning<RestaurantData>(tuning, [chapter](const RestaurantData& read) {
            if (read.id != chapter) throw std::invalid_argument("it describes another restaurant");
        });
        if (restaurant) restaurants.push_back(std::move(*restaurant));
    }
}

}  // namespace

EventDataController::EventDataController() : Singleton(kEventSaveFileName) {}

std::vector<std::string> EventDataController::ClaimMarkKeys() {
    std::vector<std::string> keys;
    for (const int chapter : kEventChapters) keys.push_back(RewardPreference(chapter));
    return keys;
}

std::optional<float> EventDataController::WeekBegun(const char* clock) {
    const auto now = static_cast<float>(DataController::UtcStamp());
    const float stamp = Prefs().GetFloat(clock, now);
    const float age = now - stamp;
    if (age >= 0 && age <= kWeekSeconds) return std::nullopt;
    // Whole weeks keep the weekday and hour. A stamp ahead of the clock would reset the store at every start.
    return age < 0 ? now : stamp + std::trunc(age / kWeekSeconds) * kWeekSeconds;
}

void EventDataController::LoadData() {
    restaurantDatas = ReadEventRestaurants();
    const bool isRead = ReadSave();
    // Only once the main save has loaded: it carries the claims of the week that ended, and would bring them back.
    std::vector<std::pair<const char*, float>> newWeeks;
    for (const char* clock : {EVENT_TIME_STAMP, EVENT_TIME_STAMP_2}) {
        if (const std::optional<float> begun = WeekBegun(clock)) newWeeks.emplace_back(clock, *begun);
    }
    if (isRead && newWeeks.empty()) return;
    ResetData();
    for (const auto& [clock, begun] : newWeeks) Prefs().SetFloat(clock, begun);
    SaveData();
}

void EventDataController::ResetData() {
    // The claims go first, with the main save that carries them beside the prizes that they paid; the weeks' clocks
    // move only in a later write, so that a game ended between the two starts the new week again.
    for (const int chapter : kEventChapters) SetRestaurantRewarded(chapter, kNothingClaimed);
    DataController::Instance().SaveData(false);
    StartNewSave();
}

void EventDataController::SetLevelState(int chapter, int levelId, int value) {
    GameStore::SetLevelState(chapter, levelId, value);
    SaveData();
}

void EventDataController::SetMachineLevel(int machineId, int level) {
    GameStore::SetMachineLevel(machineId, level);
    SaveData();
}

bool EventDataController::HasRestaurantRewarded(int chapterId, int progress) const {
    return Prefs().GetInt(RewardPreference(chapterId), kNothingClaimed) == progress;
}

void EventDataController::SetRestaurantRewarded(int chapterId, int progress) const {
    Prefs().SetInt(RewardPreference(chapterId), progress);
}

SaveContent EventDataController::Content() const {
    return {.restaurants = restaurantDatas, .levels = LevelDataController::Instance().LoadAllEventsLevels()};
}

int EventDataController::KeyState(int chapter, int levelId) const {
    return LevelDataController::Instance().GetEventLevelData(chapter, levelId).key;
}

}  // namespace game
