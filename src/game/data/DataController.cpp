#include "game/data/DataController.h"

#include "engine/scene/SceneManager.h"
#include "game/account/DatabaseController.h"
#include "game/account/LoginType.h"
#include "game/achievements/AchivementController.h"
#include "game/analytics/ORVController.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/LevelDataController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/config/ReadTuning.h"
#include "game/data/DamageNoticePanel.h"
#include "game/data/EventDataController.h"
#include "game/data/SaveFile.h"
#include "game/events/harvest/OrangeHarvestDataController.h"
#include "game/events/hearts/CollectHeartDataController.h"
#include "game/events/pass/PassData.h"
#include "game/frame/SceneController.h"
#include "game/notifications/PushNotification.h"
#include "game/quests/QuestController.h"
#include "game/tutorials/EventManager.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/guides/Guides.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/outside/Device.h"

namespace game {
namespace {

using Tables = FirebaseServiceController;

std::vector<RestaurantData> ReadRestaurants() {
    std::vector<RestaurantData> restaurants;
    for (int number = 1;; ++number) {
        const Tuning tuning = Tables::GetRestaurantData(fmt::format("res_config_{}", number));
        auto restaurant = tuning.ShippedText() ? TryReadTuning<RestaurantData>(tuning) : std::nullopt;
        if (!restaurant) return restaurants;
        restaurants.push_back(std::move(*restaurant));
    }
}

}  // namespace

DataController::DataController() : Singleton(kSaveFileName) {}

void DataController::LoadData() {
    LoadLocalData();
    PrepareGameData();
}

void DataController::LoadTables() {
    deviceIdData = ReadTuning<DeviceIdData>(Tables::GetDeviceId());
    version = ReadTuning<VersionApp>(Tables::GetVersionApp());
    ExtraJobData = ReadTuning<game::ExtraJobData>(Tables::GetExtraJobData());
    freeBoostLevelData = ReadTuning<FreeBoostLevelData>(Tables::GetFreeBoostLevelConfig());
    if (Tables::GetABTestShop() == "1") isShopGamePlay = 1;
    customerPercent = 100;
    adsRewardData = ReadTuning<AdsRewards>(Tables::GetAdsRewardData());
    AchivementController::LoadDefaultAchievement();
    EventPassDataController::LoadDefaultEventPassData();
    ChristmasNightDataController::LoadDefaultChristmasNightData();
    OrangeHarvestDataController::LoadDefaultItemOrangeData();
    CollectHeartDataController::LoadDefaultCollectHeartData();
    itemsData = ReadTuning<ItemsData>(Tables::GetItemsData());
    restaurantDatas = ReadRestaurants();
}

void DataController::LoadLocalData() {
    LoadTables();
    // Told at once, rather than at the first save that fails, so that no play is lost to it.
    if (const std::error_code error = platform::CheckWritable(Platform().DataFolder())) {
        platform::ReportWriteFailure("Cannot write to the data folder " + Platform().DataFolder().string(), error);
    }
    if (ReadSave()) return;
    // A blank save must never be uploaded over the account's copy; signing in again brings that copy back.
    if (IsSignedIn()) SetLoginType(LoginType::Guest);
    ResetData();
}

void DataController::PrepareDependants() {
    EventDataController::Instance().LoadData();
    PlayerClassifyController::Instance().LoadData();
    EventManager::Instance().InitiateGameEvent();
    QuestController::InitiateQuest();
    LevelDataController::Instance().LoadLevel(1, 1);
}

void DataController::PrepareGameData() {
    PrepareDependants();
    if (GetLevelState(1, 1) > 0) {
        SceneController::Instance().FirstLoadScene(kMainMenuScene, false);
    } else {
        currentChapter = 1;
        SceneController::Instance().FirstLoadScene(kFirstPlayScene, true);
        ORVController::AdjustLog_Level(Milestone::FirstLevel);
        Prefs().SetInt(kMaxEnergyKey, kDefaultMaxEnergy);
    }
    PushNotification::SetUpNotification();
}

bool DataController::SaveData(bool postData) {
    gameData.SaveTime = platform::ToTicks(Platform().Clock().LocalNow());
    if (!WriteSave()) return false;
    if (postData) DatabaseController::Instance().PostData();
    return true;
}

bool DataController::SaveData(GameData replacement) {
    gameData = std::move(replacement);
    // It may come from a device with an older version of the game.
    gameData.UpdateGameData(Content());
    return WriteSave();
}

void DataController::ResetData() {
    StartNewSave();
    isFirstOpenPB = true;
    SaveData(false);
}

void DataController::ResetAllData() {
    std::string userID = gameData.userID;
    ResetData();
    if (!IsSignedIn()) return;
    SaveUserID(std::move(userID));
    SaveData(true);
    LoadData();
}

bool DataController::CheckVersion() const {
    return version.IsNewerThan(Platform().Device().Info().appVersion);
}

void DataController::OnQuit() {
    if (!isLoaded) return;
    gameData.TimeOffline = LocalStamp();
    PushNotification::SetUpNotification();
}

void DataController::Update() {
    ShowNextDamageNotice();
    TellOfWriteProblems();
}

// When a scene of play stands still, so that a notice is neither hidden by the logo nor taken away with the scene
// that it came on.
bool DataController::IsNoticeSeen() const {
    if (!isLoaded || (SceneController::instance && SceneController::Instance().IsChanging())) return false;
    const std::string scene = Scenes().ActiveSceneName();
    return scene != kFirstScene && scene != kLoginScene && scene != kReLoginScene && scene != kLoadingScene;
}

// Each once a run, when there is progress to lose, and one at a time.
void DataController::TellOfWriteProblems() {
    writeNoticeLeft = std::max(0.f, writeNoticeLeft - Time::RealDelta());
    if (writeNoticeLeft > 0 || damageNotice || !damageNotices.empty() || !IsNoticeSeen()) return;
    for (WriteProblem& problem : writeProblems) {
        if (problem.isTold || problem.refused() == problem.refusedAtStart) continue;
        problem.isTold = true;
        writeNoticeLeft = kWriteNoticeSeconds;
        return ui::ShowToast(Loc(problem.text, Platform().DataFolder().string()), kWriteNoticeSeconds);
    }
}

void DataController::QueueDamageNotice(const char* text, std::string keptAs) {
    damageNotices.emplace_back(text, std::move(keptAs));
}

// The preferences and the settings are read as the program starts, before any save; losing either changes what the
// player sees or reaches. The files that the game makes again with nothing lost stay in the log.
void DataController::QueueStartDamageNotices() {
    if (hasQueuedStartDamageNotices || !isLoaded) return;
    hasQueuedStartDamageNotices = true;
    const std::pair<const char*, std::filesystem::path> files[] = {
        {kDamagedPrefsText, Platform().Prefs().KeptAside()},
        {kDamagedSettingsText, Platform().Settings().keptAside},
    };
    for (const auto& [text, aside] : files) {
        if (!aside.empty()) QueueDamageNotice(text, aside.filename().string());
    }
}

// Each save is read at the start, and its notice waits for the first screen of play, for a moment when neither a page
// nor a lesson's hint shows, so as to hide neither; one at a time.
void DataController::ShowNextDamageNotice() {
    if (std::string aside = TakeKeptAside(); !aside.empty()) QueueDamageNotice(kDamagedSaveText, std::move(aside));
    if (EventDataController::instance) {
        std::string aside = EventDataController::Instance().TakeKeptAside();
        if (!aside.empty()) QueueDamageNotice(kDamagedEventsText, std::move(aside));
    }
    QueueStartDamageNotices();
    if (damageNotices.empty() || damageNotice || !IsNoticeSeen() || IsAnyPopupShowing()) return;
    if (!FindAll<TutorialOverlay>().empty()) return;
    const auto [text, keptAs] = damageNotices.front();
    damageNotices.erase(damageNotices.begin());
    damageNotice = DamageNoticePanel::Show(Loc(text, keptAs));
}

SaveContent DataController::Content() const {
    return {itemsData.items, restaurantDatas, LevelDataController::Instance().LoadAllLevels(),
            AchivementController::GetDefaultAchievement()};
}

int DataController::KeyState(int chapter, int levelId) const {
    return LevelDataController::Instance().GetLevelData(chapter, levelId).key;
}

int DataController::Tier() const {
    return PlayerClassifyController::Instance().GetPlayerTier();
}

}  // namespace game
