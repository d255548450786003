/*
 * Drives the settings panel: version label, language, account, rating, feedback and account
 * deletion. OnOpened fills in everything that depends on the player's state, and UpdateAccount and
 * UpdateLanguage are run again when that state changes. Signing out takes one of two paths, by the
 * type of login.
 */
#include "game/settings/SettingPanelController.h"

#include "game/account/ClearAllDataController.h"
#include "game/account/DatabaseController.h"
#include "game/account/LoginPanelController.h"
#include "game/data/DataController.h"
#include "game/frame/Links.h"
#include "game/frame/SceneController.h"
#include "game/settings/EnableVersionApp.h"
#include "game/settings/LanguagesPanel.h"
#include "game/settings/NoInternetPanel.h"
#include "game/settings/RateUsController.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"

namespace game {

void SettingPanelController::Show() {
    // Does nothing when a settings panel is already found, so repeated calls don't stack a second
    // one.
    if (!Find<SettingPanelController>()) OpenPanel<SettingPanelController>("SettingPanel");
}

void SettingPanelController::OnClickRateUs() {
    // Forced, so that a player who has already given five stars can still rate from here.
    RateUsController::Spawn(true);
}

void SettingPanelController::OnOpened() {
    EnableVersionApp::SetVersion(*txtVersion);
    newVersionNotification->SetShown(DataController::Instance().CheckVersion());
    TestGroup->SetActive(DataController::Instance().IsTestUser());
    UpdateAccount();
    UpdateLanguage();
    // Only later changes arrive through this signal, hence the direct call just before it.
    Localization::LanguageChanged().Connect(this, [this] { UpdateLanguage(); });
}

void SettingPanelController::UpdateLanguage() {
    textLanguage->SetText(fmt::format("{}: {}", Localization::Get("settings.language"), Localization::Current().code));
}

void SettingPanelController::UpdateAccount() {
    // Exactly one of the two buttons is active, by whether the player is signed in.
    BtnFBLogin->SetActive(!IsSignedIn());
    BtnFBLogged->SetActive(IsSignedIn());
    giftNotification->SetShown(LoginPanelController::CanClaimReward());
}

void SettingPanelController::OnLoginClick() {
    // The login panel may change both the sign-in state and the claimable gift, so both are read
    // again once it closes.
    OpenPanel<LoginPanelController>("AccountPanel").closed.Connect(this, [this] { UpdateAccount(); });
}

void SettingPanelController::OnClickLogOut() {
    if (GetLoginType() == LoginType::Apple) return OnLogoutApple();
    // The order matters: a missing network or a failed Commit returns with the player still signed
    // in. Only after both pass does the log-out happen and the main menu load again.
    if (!NoInternetPanel::RequireNetwork() || !Commit()) return;
    DatabaseController::Instance().LogOutFacebook();
    UpdateAccount();
    SceneController::Instance().LoadScene(kMainMenuScene, false);
}

// Unlike the other path, this one makes no Commit and loads no scene; it records the change in the
// preferences, logs out and refreshes the buttons in place.
void SettingPanelController::OnLogoutApple() {
    if (!NoInternetPanel::RequireNetwork()) return;
    Prefs().SetInt(kAccountStatusChanged, -1);
    DatabaseController::Instance().LogoutAppleId();
    UpdateAccount();
}

void SettingPanelController::OnClickLanguageBtn() {
    OpenPanel<LanguagesPanel>("LanguagePanel");
}

void SettingPanelController::OnClickDelete() {
    if (NoInternetPanel::RequireNetwork()) OpenPanel<ClearAllDataController>("DeleteAccountPanel");
}

void SettingPanelController::OnClickContactUs() {
    const DataController& data = DataController::Instance();
    const platform::DeviceInfo& device = Platform().Device().Info();
    // Passes the user id, device id, model, app version and paying type along with the mail.
    OpenFeedbackMail({data.gameData.userID, device.uniqueId, device.model, device.appVersion, data.PayingType()});
}

}  // namespace game
