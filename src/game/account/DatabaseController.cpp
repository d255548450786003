#include "game/account/DatabaseController.h"

#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "game/account/AccountAlert.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/frame/FrameScenes.h"
#include "game/frame/SceneController.h"
#include "platform/Services.h"
#include "platform/files/Files.h"
#include "platform/files/JsonFile.h"
#include "platform/json/Json.h"
#include "platform/media/Bitmap.h"
#include "platform/outside/Accounts.h"
#include "platform/outside/CloudDatabase.h"

namespace game {
namespace {

using Outcome = platform::Accounts::Outcome;

/// The user id of an account that had no cloud copy when it signed in.
constexpr auto kNewUserId = "ath_user_id";
/// What an unreadable cloud copy is kept as in the data folder, with KeepAside's endings.
constexpr auto kCloudCopyName = "cloud_copy.json";
/// Written before a deletion of the account takes anything away, and deleted once all of it is gone.
constexpr auto kDeletionName = "account_deletion.json";

/// The mark of a deletion under way.
struct AccountDeletion {
    std::string userID;
    bool isDeviceCleared = false;  ///< Only the account's copy is left to remove.

    void Fields(auto& field) {
        field("userID", userID);
        field("deviceCleared", isDeviceCleared);
    }
};

const std::string& AccountId() {
    return FirebaseServiceController::GetAthInstance().UserId();
}

std::filesystem::path DeletionPath() {
    return Platform().DataFolder() / kDeletionName;
}

std::optional<AccountDeletion> PendingDeletion() {
    if (!platform::FileExists(DeletionPath())) return std::nullopt;
    // A mark that cannot be read still says that the player asked for the deletion.
    return platform::LoadJsonFile<AccountDeletion>(DeletionPath());
}

bool MarkDeletion(const AccountDeletion& deletion) {
    return platform::WriteFile(DeletionPath(), platform::ToJsonText(deletion));
}

/// A copy that cannot be read is kept beside the save, where the player can find it, and they are told of it once.
void KeepCloudCopyAside(const std::string& json, const char* problem) {
    const auto aside = platform::KeepCopyAside(Platform().DataFolder() / kCloudCopyName, json);
    if (!aside) return Log::Error("The cloud copy is damaged: {}", problem);
    const std::string name = aside->path.filename().string();
    if (!aside->isNew) return Log::Warning("The cloud copy is still damaged: {}; it is kept as {}", problem, name);
    Log::Error("The cloud copy is damaged: {}; it was kept as {}", problem, name);
    DataController::Instance().QueueDamageNotice(DataController::kDamagedCloudText, name);
}

std::optional<DatabaseClient> ParseCloudCopy(const std::string& json) {
    try {
        auto copy = platform::FromJsonText<DatabaseClient>(json);
        if (copy.ClientID != DatabaseClient::kNoClient) return copy;
    } catch (const platform::JsonError& error) {
        KeepCloudCopyAside(json, error.what());
    }
    return std::nullopt;
}

/// Whether the copy was uploaded from this very save, so that taking it would change nothing.
bool IsThisSave(const DatabaseClient& copy, const GameData& local) {
    return copy.ClientID == local.userID && copy.DateTime == local.SaveTime;
}

}  // namespace

void DatabaseController::OnCreated() {
    Singleton::OnCreated();
    if (instance == this) FinishDeletion();
}

void DatabaseController::Update() {
    if (!needsCheck || !IsSignedIn()) return;
    const DataController& store = DataController::Instance();
    if (!store.IsLoaded() || (SceneController::instance && SceneController::Instance().IsChanging())) return;
    needsCheck = false;
    CheckRun();
}

void DatabaseController::BeginSignIn(LoginType type) {
    SpawnLoadingOverlay();
    logintype = type;
    data = {};
    needsCheck = false;
    isCheckingRun = false;
    // The merge reads the save back from its file, which must not be behind.
    DataController& store = DataController::Instance();
    store.SaveData(store.gameData);
}

void DatabaseController::LoginWithFaceBook() {
    BeginSignIn(LoginType::Social);
    Platform().Accounts().LogIn(WhileAlive([this](const auto& token) { AuthCallback(token); }));
}

void DatabaseController::AuthAppleIDCallBack() {
    BeginSignIn(LoginType::Apple);
    SetLoginType(LoginType::Guest);
    GetData(AccountId());
}

void DatabaseController::AuthCallback(const std::optional<std::string>& token) {
    if (!token) return AbandonSignIn();
    SetLoginType(LoginType::Guest);
    const auto onSignedIn = [this](Outcome outcome) {
        if (outcome == Outcome::Done) return GetData(AccountId());
        Log::Warning("SignInWithCredentialAsync {}",
                     outcome == Outcome::Cancelled ? "was canceled." : "encountered an error: ");
        Prefs().DeleteKey(kAccountStatusChanged);
        AbandonSignIn();
    };
    FirebaseServiceController::GetAthInstance().SignIn(*token, WhileAlive(onSignedIn));
}

void DatabaseController::CheckRun() {
    logintype = GetLoginType();
    data = {};
    isCheckingRun = true;
    GetData(AccountId());
}

void DatabaseController::GetData(const std::string& userId) {
    const auto deletion = PendingDeletion();
    if (deletion && deletion->userID == userId) {
        // A deletion of this account was cut short before its copy went, and nothing of it may come back.
        return RemoveMarkedCopy(userId, [this, userId](bool removed) {
            if (removed) return GetData(userId);
            OnRead({.failed = true});
        });
    }
    Platform().Cloud().Read(userId, WhileAlive([this](const auto& snapshot) { OnRead(snapshot); }));
}

void DatabaseController::OnRead(const platform::CloudDatabase::Snapshot& snapshot) {
    // A player who signed out while the run's check was under way has left the account and its copy alone.
    if (isCheckingRun && !IsSignedIn()) return;
    if (!snapshot.failed && !snapshot.json) return WelcomeNewUser();
    if (auto copy = snapshot.failed ? std::nullopt : ParseCloudCopy(*snapshot.json)) {
        data = std::move(*copy);
        return Merge();
    }
    Log::Warning("Cant download player data, use local one");
    if (isCheckingRun) {
        // Out of reach, the check waits for the next upload; a copy that cannot be read ends the sign-in, as it
        // would have ended a new one.
        if (!snapshot.failed) SetLoginType(LoginType::Guest);
        return;
    }
    Prefs().DeleteKey(kAccountStatusChanged);
    AbandonSignIn();
}

void DatabaseController::WelcomeNewUser() {
    Log::Info("newUser.UserId IsNewUser {}", AccountId());
    Prefs().SetString(kNewUserId, AccountId());
    if (isCheckingRun) return Settle();
    Prefs().DeleteKey(kAccountStatusChanged);
    DataController::Instance().LoadLocalData();
    ProgressAfterLogin(false);
}

void DatabaseController::Merge() {
    using Lead = DatabaseClient::Lead;
    Log::Info("newUser.UserId snapshot {}", AccountId());
    if (!isCheckingRun) {
        if (Prefs().HasKey(kAccountStatusChanged)) Prefs().SetInt(kAccountStatusChanged, 1);
        DataController::Instance().LoadLocalData();
    }
    const GameData& local = DataController::Instance().gameData;

    const Lead lead = data.CompareData(local);
    if (lead == Lead::Neither) {
        DespawnLoadingOverlay();
        AccountAlert::Spawn(local, data.GameData);
        return;
    }
    // Spending lowers the measures, so within one account a copy that is behind can still be the newer one.
    const bool cloudIsNewer = data.ClientID == local.userID && data.DateTime >= local.SaveTime;
    const bool takesCloud = lead == Lead::CloudAhead || cloudIsNewer;
    // A run keeps the game that it began, unless the copy takes its place.
    if (isCheckingRun && (!takesCloud || IsThisSave(data, local))) return Settle();
    ProgressAfterLogin(takesCloud);
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    DespawnLoadingOverlay();
    DataController& store = DataController::Instance();
    GameData chosen = writeOver ? data.GameData : store.gameData;
    chosen.userID = AccountId();
    isCompared = true;
    isUploadHeld = false;
    if (store.SaveData(std::move(chosen))) SetLoginType(logintype);
    store.PrepareGameData();
}

void DatabaseController::AbandonSignIn() {
    DespawnLoadingOverlay();
    DataController::Instance().LoadData();
}

void DatabaseController::Settle() {
    isCompared = true;
    if (std::exchange(isUploadHeld, false)) PostData();
}

void DatabaseController::PassiveLoginInFacebook(const std::string& token) {
    FirebaseServiceController::GetAthInstance().SignIn(token, WhileAlive([](Outcome outcome) {
                                                           if (outcome == Outcome::Done)
                                                               return Log::Info("PassiveAuthen was Success.");
                                                           if (outcome == Outcome::Cancelled)
                                                               return Log::Info("PassiveAuthen was canceled.");
                                                           Log::Warning("PassiveAuthen was Failded.");
                                                           SetLoginType(LoginType::Guest);
                                                       }));
}

void DatabaseController::PostData() {
    if (!Prefs().HasKey(LOGIN_TYPE) || GetLoginType() == LoginType::Guest) return;
    if (!isCompared) {
        // Another device may have moved the account's copy on since this one last uploaded.
        isUploadHeld = true;
        needsCheck = true;
        return;
    }
    GameData& save = DataController::Instance().gameData;
    if (save.userID.empty()) save.userID = Prefs().GetString(kNewUserId);
    if (save.userID != AccountId() || !platform::IsPlainFileName(save.userID)) {
        Log::Warning("The save is not uploaded: it does not belong to the account that is signed in");
        return;
    }
    Platform().Cloud().Write(save.userID, platform::ToJsonText(DatabaseClient{save.userID, save.SaveTime, save}), {});
}

void DatabaseController::LogoutAppleId() {
    SetLoginType(LoginType::Guest);
    LevelDataController::Instance().lastestPassedLevel.reset();
}

void DatabaseController::LogOutFacebook() {
    LogoutAppleId();
    Prefs().SetInt(kAccountStatusChanged, 1);
    Platform().Accounts().LogOut();
    platform::DeleteFile(ProfilePicturePath());
}

void DatabaseController::DeleteAccount() {
    SpawnLoadingOverlay();
    if (!MarkDeletion({.userID = AccountId()})) {
        DespawnLoadingOverlay();
        return Log::Warning("can't delete data");
    }
    Platform().Cloud().Remove(AccountId(), WhileAlive([this](bool deleted) { ReloadAfterDeleteAcc(deleted); }));
}

void DatabaseController::ReloadAfterDeleteAcc(bool deleted) {
    DespawnLoadingOverlay();
    if (!deleted) {
        platform::DeleteFile(DeletionPath());
        return Log::Warning("can't delete data");
    }
    LevelDataController::Instance().LoadLevel(1, 1);
    const bool isCleared = ClearDevice();
    EventDataController::Instance().Unload();
    DataController::Instance().ResetAllData();
    // The account's copy is gone; a device that kept some of its files keeps the mark, and the next start clears it.
    if (isCleared) {
        platform::DeleteFile(DeletionPath());
    } else {
        MarkDeletion({});
    }
    SceneController::Instance().LoadScene(kReLoginScene, true);
}

bool DatabaseController::ClearDevice() {
    Prefs().DeleteAll();
    LogOutFacebook();
    Localization::SetLanguage("English");
    const bool isSaved = Prefs().Save();
    // Also those that only wait to be written, which a full disk refused, so that no retry brings them back.
    const bool isDeleted = platform::DeleteFilesWhere(
        Platform().DataFolder(), [](std::string_view name) { return name.find(".dat") != std::string_view::npos; });
    return isSaved && isDeleted && !platform::FileExists(ProfilePicturePath());
}

void DatabaseController::FinishDeletion() {
    std::optional<AccountDeletion> deletion = PendingDeletion();
    if (!deletion) return;
    if (!deletion->isDeviceCleared) {
        Log::Info("A deletion of the account was cut short; it is finished now");
        deletion->isDeviceCleared = ClearDevice();
        if (deletion->isDeviceCleared) {
            MarkDeletion(*deletion);
        } else {
            Log::Warning("The device still holds files of the deleted account; they are deleted at the next start");
        }
    }
    RemoveMarkedCopy(deletion->userID, [](bool removed) {
        if (!removed) Log::Warning("The deletion of the account is finished at a later start or sign-in");
    });
}

void DatabaseController::RemoveMarkedCopy(const std::string& userId, std::function<void(bool removed)> done) {
    // Done only once the mark is gone too: one that stays would have the copy removed again at each try. A device
    // not yet cleared keeps the mark, without the account whose copy has gone, for the next start to clear it.
    const auto removed = [done = std::move(done)](bool succeeded) {
        if (!succeeded) return done(false);
        const std::optional<AccountDeletion> pending = PendingDeletion();
        done(pending && !pending->isDeviceCleared ? MarkDeletion({}) : platform::DeleteFile(DeletionPath()));
    };
    if (userId.empty()) return removed(true);
    Platform().Cloud().Remove(userId, WhileAlive(removed));
}

std::filesystem::path DatabaseController::ProfilePicturePath() {
    return Platform().DataFolder() / "profile_pic.png";
}

void DatabaseController::GetFacebookProfilePicture() {
    Platform().Accounts().FetchPicture(WhileAlive(&CacheProfilePicture));
}

void DatabaseController::CacheProfilePicture(const std::optional<std::string>& png) {
    if (png && IsSignedIn() && platform::DecodeImage(*png)) platform::WriteFile(ProfilePicturePath(), *png);
}

void DatabaseController::SpawnLoadingOverlay() {
    DespawnLoadingOverlay();
    activeLoadingPanel = AddLoadingOverlay(Scenes().PersistentRoot());
}

void DatabaseController::DespawnLoadingOverlay() {
    if (activeLoadingPanel) activeLoadingPanel->Destroy();
}

}  // namespace game
