#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/config/AdsRewards.h"
#include "game/config/DeviceIdData.h"
#include "game/config/ItemsData.h"
#include "game/config/LevelLists.h"
#include "game/config/VersionApp.h"
#include "game/data/GameStore.h"
#include "game/frame/Singleton.h"
#include "platform/WallClock.h"
#include "platform/files/Files.h"
#include "platform/files/FolderGuard.h"

namespace game {

/// Owns the player's save and the tables it is read against, for the whole run. Everything that the player has or has
/// reached is read and changed here. Nothing saves unless it says so: a caller finishes its changes and then calls
/// SaveData. Levels, keys and the kitchen's questions are in the base class, GameStore.
///
/// The operations are defined by subject, in DataController.cpp (loading and saving), DataControllerWallet.cpp,
/// DataControllerProgress.cpp and DataControllerTime.cpp.
class DataController final : public Singleton<DataController, GameStore> {
public:
    /// The preference that holds the energy cap.
    static constexpr const char* kMaxEnergyKey = "MAX_ENERGY";
    static constexpr int kDefaultMaxEnergy = 5;
    /// The piggy bank's capacity in rubies at each of its levels.
    static constexpr std::array<int, 8> pbStorageMilestone = {120, 220, 340, 600, 1250, 2600, 6600, 15000};

    // Tables, replaced at each load
    ItemsData itemsData;
    VersionApp version;
    game::ExtraJobData ExtraJobData;
    FreeBoostLevelData freeBoostLevelData;
    DeviceIdData deviceIdData;
    AdsRewards adsRewardData;
    int isShopGamePlay = 0;  ///< 1 when levels open the full shop.
    int customerPercent = 100;

    // Notes that last for this run
    bool canAuthen = false;     ///< The run began signed in.
    bool isFirstOpenPB = true;  ///< The piggy bank's clock is yet to be started.
    std::string _scene;         ///< The scene asked for last.
    std::string posiAdsShow;    ///< The panel that asked for the last interstitial.
    std::string idIAP;          ///< The offer being taken.

    DataController();

    // Loading and saving

    /// LoadLocalData, then PrepareGameData.
    void LoadData();
    /// Reads the tables and the save file, or starts a new save.
    void LoadLocalData();
    /// PrepareDependants, then goes to the menu or, for a new player, to the first level.
    void PrepareGameData();
    /// Readies everything that builds on the save.
    void PrepareDependants();
    /// Stamps and writes the save; with `postData` the cloud copy follows. A failed write is logged and returns false.
    bool SaveData(bool postData);
    /// Makes `replacement` the save and writes it, keeping its time stamp.
    bool SaveData(GameData replacement);
    void ResetData();
    /// Starts the player over, in the cloud too.
    void ResetAllData();
    void SaveUserID(std::string id) { gameData.userID = std::move(id); }
    GameData& GetGameData() { return gameData; }
    /// Whether a newer version of the game is out.
    bool CheckVersion() const;

    // Money and experience

    int Gold() const { return gameData.gold; }
    /// Announces the change on the bus first, and counts towards an achievement.
    void SetGold(int value);
    int Ruby() const { return gameData.ruby; }
    void SetRuby(int value);
    int Experience() const { return gameData.xp; }
    /// Saves.
    void SetExperience(int value);
    int Level() const { return gameData.Level(); }
    int GetRemainExperience() const { return gameData.GetLevelRemainExperience(); }
    int GetLevelUpExperience() const { return gameData.GetLevelUpExperience(); }

    // Energy

    static int MaxEnergy();
    int Energy() const { return gameData.energy; }
    /// Keeps within the cap, starts the refill clock when a full bar is broken into, and saves.
    void SetEnergy(int value);
    void IncreaseOneEnergy();
    double EnergyTimeStamp() const { return gameData.energyTimeStamp; }
    void SetEnergyTimeStamp(double value) { gameData.energyTimeStamp = value; }
    int UnlimitedEnergyDuration() const { return gameData.unlimitedEnergyTime; }
    void SetUnlimitedEnergyDuration(int value) { gameData.unlimitedEnergyTime = std::max(value, 0); }
    double UnlimitedEnergyTimeStamp() const { return gameData.unlimitedEnergyTimeStamp; }
    void SetUnlimitedEnergyTimeStamp(double value) { gameData.unlimitedEnergyTimeStamp = value; }
    void AddUnlimitedEnergy(int minutes);
    bool IsUnlimitedEnergy() const;

    // The cool-downs of the ruby videos and of the daily video ladder

    double VideoRewardTimeStamp() const { return gameData.videoRewardTimeStamp; }
    void SetVideoRewardTimeStamp(double value) { gameData.videoRewardTimeStamp = value; }
    int VideoRewardDuration() const { return gameData.videoRewardDuration; }
    void SetVideoRewardDuration(int value) { gameData.videoRewardDuration = std::max(value, 0); }
    double VideoRewardTimeStampRelax() const { return gameData.videoRewardTimeStampRelax; }
    void SetVideoRewardTimeStampRelax(double value) { gameData.videoRewardTimeStampRelax = value; }
    int VideoRewardDurationRelax() const { return gameData.videoRewardDurationRelax; }
    void SetVideoRewardDurationRelax(int value) { gameData.videoRewardDurationRelax = std::max(value, 0); }

    // The ice-cream truck. Reading a clock that was never started starts it.

    int IceCreamTimeLevel() const { return gameData.IceCreamLevel; }
    void SetIceCreamTimeLevel(int value) { gameData.IceCreamLevel = value; }
    double IceCreamTimeStamp();
    void SetIceCreamTimeStamp(double value) { gameData.IceCreamTimeStamp = value; }
    int IceCreamDuration();
    void SetIceCreamDuration(int value) { gameData.IceCreamTimeDuration = std::max(value, 0); }

    // The piggy bank. Its stamp is on the local clock.

    int PbLevel();
    void SetPbLevel(int value);
    int PbRuby() const { return gameData.pbRuby; }
    void SetPbRuby(int value) { gameData.pbRuby = std::clamp(value, 0, CurrentPbStorage()); }
    int CurrentPbStorage() { return pbStorageMilestone[PbLevel() - 1]; }
    bool IsFullPB() { return PbRuby() == CurrentPbStorage(); }
    int PbTimeDuration() const { return gameData.pbTimeDuration; }
    void SetPbTimeDuration(int value) { gameData.pbTimeDuration = value; }
    double PbTimeStamp() const { return gameData.pbTimeStamp; }
    void SetPbTimeStamp(double value) { gameData.pbTimeStamp = value; }

    // Flags and labels

    int RemoveAds() const { return gameData.RemoveAds; }
    void SetRemoveAds(int value) { gameData.RemoveAds = value; }
    int Subcribed() const { return gameData.Subscribed; }
    void SetSubcribed(int value) { gameData.Subscribed = value; }
    int HasAllowATT() const { return gameData.hasAllowATT; }
    void SetHasAllowATT(int value) { gameData.hasAllowATT = value; }
    float UserIapValue() const { return gameData.userIapValue; }
    void SetUserIapValue(float value) { gameData.userIapValue = value; }
    const std::string& PayingType() const { return gameData.payingType; }
    void SetPayingType(std::string value) { gameData.payingType = std::move(value); }
    /// A local stamp.
    double TimeOffline() const { return gameData.TimeOffline; }

    // Items

    int GetItemQuantity(int itemId) const { return gameData.GetItemQuantity(itemId); }
    void AddItem(int itemId, int amount) { gameData.AddItem(itemId, amount); }
    /// Announces the use on the bus.
    void UseItem(int itemId, int amount);
    bool HasClaimFree(int itemId) const { return gameData.HasClaimFree(itemId); }
    void ClaimFree(int itemId) { gameData.ClaimFree(itemId); }
    std::vector<int> GetAllItemIds() const;
    bool IsItemUnlocked(int itemId) const { return itemsData.IsItemUnlock(itemId); }
    std::string GetItemUnlockString(int itemId) const { return itemsData.GetItemUnlockString(itemId); }
    std::string GetItemName(int itemId) const { return itemsData.GetItemName(itemId); }
    std::string GetItemUnlockMessage(int itemId) const { return itemsData.GetItemUnlockMessage(itemId); }
    int GetItemUnitPrice(int itemId) const { return itemsData.GetItemUnitPrice(itemId); }
    int GetItemCost(int itemId) const { return itemsData.GetItemCost(itemId); }
    const ItemData* GetItemDataById(int itemId) const { return itemsData.GetItemDataById(itemId); }
    int GetRandomItemId() const { return itemsData.GetRandomItemId(); }

    // Upgrades in the current restaurant

    void SetIngredientLevel(int ingredientId, int level) { gameData.SetIngredientState(ingredientId, level); }
    float GetMachineNextLevelWorkTime(int id) const { return CurrentRestaurant().GetNextLevelWorkTime(id); }
    int GetNextLevelMachineCount(int id) const { return CurrentRestaurant().GetNextLevelMachineCount(id); }
    int GetMachineUpgradeCost(int id) const { return CurrentRestaurant().GetMachineUpgradeCost(id); }
    int GetMachineUpgradeExp(int id) const { return CurrentRestaurant().GetMachineUpgradeExp(id); }
    int GetIngredientUpgradeCost(int id) const { return CurrentRestaurant().GetIngredientUpgradeCost(id); }
    int GetIngredientUpgradeValue(int id) const { return CurrentRestaurant().GetUpgradeIngredientValue(id); }
    int GetIngredientRewardExp(int id) const { return CurrentRestaurant().GetIngredientUpgradeExp(id); }
    int GetRecommendUpgradeId() const { return CurrentRestaurant().GetRecommendUpgradeId(); }
    int GetRecommendMachineUpgradeId() const { return CurrentRestaurant().GetRecommendMachineUpgradeId(); }
    int GetRecommendIngredientUpgradeId() const { return CurrentRestaurant().GetRecommendIngredientUpgradeId(); }
    /// The ids of those whose next upgrade the player can pay for.
    std::vector<int> GetAllUpgradeableMachines() const;
    std::vector<int> GetAllUpgradeableIngredients() const;

    // Progress

    bool IsRestaurantUnlocked(int id);
    /// Whether the reward for completing the restaurant was taken.
    bool HasRestaurantRewarded(int chapterId);
    /// Saves, to the cloud too.
    void SetRestaurantRewarded(int chapterId);
    /// A level's number counted over all restaurants; 0 in the event ones.
    static int LevelChange(int chapter, int id);
    /// That number for the highest level won in the last open restaurant: the player's level in the analytics.
    int GetMaxPassedLevelToInt();
    void AddCustomerSkin(int customerId);
    bool HasUnlockCustomerSkin(int customerId) const;
    /// The ids of the tutorials that were shown.
    std::vector<int>& GetTutorialData() { return gameData.completedTutorials; }
    bool HasCompletedTutorial(int id) const;
    /// Adds the id unless it is there.
    void CompleteTutorial(int id);
    AchivementDatas& GetAchievementData() { return gameData.achivementDatas; }

    // For testers

    bool IsTestUser() const;
    void CheatRuby();
    void RemoveRuby();

    // Time. A stamp is the seconds from 2000-01-01 00:00 to a clock's reading, UTC or local.

    static double ConvertToUnixTime(platform::Instant time);
    static platform::Instant ConvertFromUnixTime(double stamp);
    static double UtcStamp();
    static double LocalStamp();
    static int GetDays(float seconds);
    /// Not wrapped at 24.
    static int GetHours(float seconds);
    static int GetMinutes(float seconds);
    static int GetSeconds(float seconds);

    /// Shown once a run when a file could not be written for want of room.
    static constexpr const char* kFullDiskText = "storage.full";
    /// Shown once a run when the data folder, which `{0}` names, cannot be written: at the start, or later.
    static constexpr const char* kUnwritableFolderText = "storage.unwritable";
    /// Shown once a run when the data folder, which `{0}` names, was moved or replaced while the game ran.
    static constexpr const char* kReplacedFolderText = "storage.replaced";
    /// How long each notice of a write problem stays. Two sentences that matter: time enough to read them.
    static constexpr float kWriteNoticeSeconds = 5;
    /// Shown once, on the first screen of play, when a file whose loss the player would notice could not be read;
    /// `{0}` names the file it was kept as.
    static constexpr const char* kDamagedSaveText = "storage.damaged";
    static constexpr const char* kDamagedCloudText = "storage.damaged_cloud";
    static constexpr const char* kDamagedEventsText = "storage.damaged_events";
    static constexpr const char* kDamagedPrefsText = "storage.damaged_prefs";
    static constexpr const char* kDamagedSettingsText = "storage.damaged_settings";

    /// Queues a notice for the next screen of play, which tells the player that a file could not be read.
    void QueueDamageNotice(const char* text, std::string keptAs);

private:
    void OnQuit() override;
    void Update() override;
    void TellOfWriteProblems();
    /// Queues the notices of the files that were read before this run's save, at the first call once it is loaded.
    void QueueStartDamageNotices();
    void ShowNextDamageNotice();
    /// Whether a notice shown now would be seen: progress is loaded and a scene of play stands still.
    bool IsNoticeSeen() const;
    SaveContent Content() const override;
    int KeyState(int chapter, int levelId) const override;
    const std::vector<std::string>& GuardedMarks() const override;
    int Tier() const override;

    void LoadTables();
    void StartIceCreamClockIfUnset();

    /// A kind of failed write that the player can mend, told once a run: what came before this run is not its to tell.
    struct WriteProblem {
        const char* text;
        std::uint64_t (*refused)();
        std::uint64_t refusedAtStart = refused();
        bool isTold = false;
    };
    WriteProblem writeProblems[3] = {{kFullDiskText, platform::WritesRefusedForRoom},
                                     {kUnwritableFolderText, platform::WritesRefusedForAccess},
                                     {kReplacedFolderText, platform::WritesRefusedForReplacedFolder}};
    /// How long the notice of a write problem on screen stays, in real seconds; the next waits for it.
    float writeNoticeLeft = 0;
    bool hasQueuedStartDamageNotices = false;
    /// Notices of damage still to show, each a text and the name it fills in.
    std::vector<std::pair<const char*, std::string>> damageNotices;
    /// The notice of damage on screen; the notices of write problems wait for every one.
    Ref<class DamageNoticePanel> damageNotice;
};

}  // namespace game
