#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/account/DatabaseClient.h"
#include "game/account/LoginType.h"
#include "game/frame/Singleton.h"

namespace game {

/// Signs the player in and out, and keeps the account's cloud copy of the save.
///
/// A sign-in reads the account's copy and settles which save lives on: the one that is ahead in everything, or else the
/// one the player picks. Until that is settled the player counts as a guest, so however a sign-in is cut short, nothing
/// is uploaded over a copy that was never compared.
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
    void BeginSignIn(LoginType type);
    void AuthCallback(const std::optional<std::string>& token);
    void GetData(const std::string& userId);
    void Merge();
    void WelcomeNewUser();
    void AbandonSignIn();
    void ReloadAfterDeleteAcc(bool deleted);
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
};

}  // namespace game
