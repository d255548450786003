#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/account/DatabaseClient.h"
#include "game/account/LoginType.h"
#include "game/frame/Singleton.h"
#include "platform/outside/CloudDatabase.h"

namespace game {

/// Signs the player in and out, and keeps the account's cloud copy of the save.
///
/// A sign-in reads the account's copy and settles which save lives on: the one that is ahead in everything, or else the
/// one the player picks. Until that is settled the player counts as a guest, so however a sign-in is cut short, nothing
/// is uploaded over a copy that was never compared. A run that begins signed in weighs its save against the copy in
/// the same way before its first upload, since another device may have moved the copy on.
///
/// A deletion of the account is marked on the disk before anything goes, and a start that finds the mark finishes it,
/// so that once any part of the account is gone, all of it goes.
class DatabaseController final : public Singleton<DatabaseController> {
public:
    /// Signs in with the social account. The game is prepared afresh at the end, whatever the outcome.
    void LoginWithFaceBook();
    /// Carries on from a platform that has signed the player in with an Apple account.
    void AuthAppleIDCallBack();
    /// Renews a sign-in without any screen. If that fails the player is a guest.
    void PassiveLoginInFacebook(const std::string& token);
    /// Ends a sign-in with the cloud copy (`writeOver`) or with the local save.
    void ProgressAfterLogin(bool writeOver);

    void LogOutFacebook();
    void LogoutAppleId();
    /// Removes the cloud copy, and once that is done, everything that this device holds of the player.
    void DeleteAccount();

    /// Uploads the save, unless the player is a guest. Nothing waits for the outcome.
    void PostData();

    static std::filesystem::path ProfilePicturePath();
    /// Asks for the account's picture, which then appears at that path.
    void GetFacebookProfilePicture();

    void SpawnLoadingOverlay();
    void DespawnLoadingOverlay();

private:
    void OnCreated() override;
    void Update() override;

    void BeginSignIn(LoginType type);
    void AuthCallback(const std::optional<std::string>& token);
    /// Weighs the save of a run that began signed in against the account's copy.
    void CheckRun();
    void GetData(const std::string& userId);
    void OnRead(const platform::CloudDatabase::Snapshot& snapshot);
    void Merge();
    void WelcomeNewUser();
    void AbandonSignIn();
    /// Lets uploads go, and sends the one that waited for the check.
    void Settle();

    void ReloadAfterDeleteAcc(bool deleted);
    /// Leaves nothing of the player on this device; false when a file of theirs could not be deleted, which is logged.
    bool ClearDevice();
    /// Ends a deletion that a kill cut short.
    void FinishDeletion();
    /// Removes the copy of an account whose deletion is marked, then the mark; `done` says whether both went.
    void RemoveMarkedCopy(const std::string& userId, std::function<void(bool removed)> done);
    static void CacheProfilePicture(const std::optional<std::string>& png);

    /// Wraps a callback for an outside service, which may answer after this controller has gone.
    auto WhileAlive(auto callback) {
        return [self = Ref<DatabaseController>(this), callback](const auto& answer) {
            if (self) Guarded(self, [&] { callback(answer); });
        };
    }

    DatabaseClient data;                     ///< The cloud copy read by the sign-in under way.
    LoginType logintype = LoginType::Guest;  ///< What that sign-in will make the player.
    Ref<Node> activeLoadingPanel;

    bool isCompared = false;     ///< This run's save was weighed against the account's copy: uploads may go.
    bool needsCheck = true;      ///< The run's check is due, once the save is loaded and a scene stands.
    bool isCheckingRun = false;  ///< The read under way is the run's check rather than a sign-in.
    bool isUploadHeld = false;   ///< An upload was asked for before the check.
};

}  // namespace game
