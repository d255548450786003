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
#include "platform/json/Json.h"
#include "platform/media/Bitmap.h"
#include "platform/outside/Accounts.h"
#include "platform/outside/CloudDatabase.h"

namespace game {
namespace {

using Outcome = platform::Accounts::Outcome;

/// The user id of an account that had no cloud copy when it signed in.
constexpr auto kNewUserId = "ath_user_id";

const std::string& AccountId() {
    return FirebaseServiceController::GetAthInstance().UserId();
}

/// A copy that cannot be read is kept beside the save, where the player can find it, and they are told of it.
void KeepCloudCopyAside(const std::string& json, const char* problem) {
    const std::filesystem::path folder = Platform().DataFolder();
    const std::string name = "cloud_copy.json.damaged";
    std::filesystem::path aside = folder / name;
    for (int copy = 2; platform::FileExists(aside); ++copy) aside = folder / fmt::format("{}-{}", name, copy);
    if (!platform::WriteFile(aside, json)) {
        Log::Error("The cloud copy is damaged: {}", problem);
        return;
    }
    Log::Error("The cloud copy is damaged: {}; it was kept as {}", problem, aside.filename().string());
    DataController::Instance().QueueDamageNotice(DataController::kDamagedCloudText, aside.filename().string());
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

/// Also those that only wait to be written, which a full disk refused, so that no retry brings them back.
void DeleteDataFiles() {
    const auto isData = [](const std::filesystem::path& file) {
        return file.filename().string().find(".dat") != std::string::npos;
    };
    std::vector<std::filesystem::path> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(Platform().DataFolder())) {
        if (isData(entry.path())) doomed.push_back(entry.path());
    }
    std::filesystem::path folder = std::filesystem::absolute(Platform().DataFolder()).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    for (auto& file : platform::KeptWrites()) {
        if (file.parent_path() == folder && isData(file)) doomed.push_back(std::move(file));
    }
    for (const auto& file : doomed) platform::DeleteFile(file);
}

}  // namespace

void DatabaseController::BeginSignIn(LoginType type) {
    SpawnLoadingOverlay();
    logintype = type;
    data = {};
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

void DatabaseController::GetData(const std::string& userId) {
    const auto onRead = [this](const platform::CloudDatabase::Snapshot& snapshot) {
        if (!snapshot.failed && !snapshot.json) return WelcomeNewUser();
        if (auto copy = snapshot.failed ? std::nullopt : ParseCloudCopy(*snapshot.json)) {
            data = std::move(*copy);
            return Merge();
        }
        Log::Warning("Cant download player data, use local one");
        Prefs().DeleteKey(kAccountStatusChanged);
        AbandonSignIn();
    };
    Platform().Cloud().Read(userId, WhileAlive(onRead));
}

void DatabaseController::WelcomeNewUser() {
    Log::Info("newUser.UserId IsNewUser {}", AccountId());
    Prefs().SetString(kNewUserId, AccountId());
    Prefs().DeleteKey(kAccountStatusChanged);
    DataController::Instance().LoadLocalData();
    ProgressAfterLogin(false);
}

void DatabaseController::Merge() {
    using Lead = DatabaseClient::Lead;
    Log::Info("newUser.UserId snapshot {}", AccountId());
    if (Prefs().HasKey(kAccountStatusChanged)) Prefs().SetInt(kAccountStatusChanged, 1);
    DataController::Instance().LoadLocalData();
    const GameData& local = DataController::Instance().gameData;

    const Lead lead = data.CompareData(local);
    if (lead == Lead::Neither) {
        DespawnLoadingOverlay();
        AccountAlert::Spawn(local, data.GameData);
        return;
    }
    // Spending lowers the measures, so within one account a copy that is behind can still be the newer one.
    const bool cloudIsNewer = data.ClientID == local.userID && data.DateTime >= local.SaveTime;
    ProgressAfterLogin(lead == Lead::CloudAhead || cloudIsNewer);
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    DespawnLoadingOverlay();
    DataController& store = DataController::Instance();
    GameData chosen = writeOver ? data.GameData : store.gameData;
    chosen.userID = AccountId();
    if (store.SaveData(std::move(chosen))) SetLoginType(logintype);
    store.PrepareGameData();
}

void DatabaseController::AbandonSignIn() {
    DespawnLoadingOverlay();
    DataController::Instance().LoadData();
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
    Platform().Cloud().Remove(AccountId(), WhileAlive([this](bool deleted) { ReloadAfterDeleteAcc(deleted); }));
}

void DatabaseController::ReloadAfterDeleteAcc(bool deleted) {
    DespawnLoadingOverlay();
    if (!deleted) return Log::Warning("can't delete data");
    LevelDataController::Instance().LoadLevel(1, 1);
    Prefs().DeleteAll();
    Prefs().Save();
    DeleteDataFiles();
    EventDataController::Instance().Unload();
    LogOutFacebook();
    DataController::Instance().ResetAllData();
    Localization::SetLanguage("English");
    SceneController::Instance().LoadScene(kReLoginScene, true);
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
