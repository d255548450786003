/*
 * Runs the login screen on a timer: the bar fills in 2.5 seconds whatever else happens, and its
 * end calls OnBtnPlayClick, which loads the save and prepares the game. A separate routine reports
 * the first run meanwhile. First-time checks rest on preference keys, so they hold across runs.
 */
#include "game/frame/LoginController.h"

#include "engine/text/Localization.h"
#include "game/account/LoginType.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "services/analytics/ORVAnalytics.h"

namespace game {
namespace {

constexpr float kBarSeconds = 2.5f;
constexpr float kBarStart = 0.1f;
constexpr float kReportDelay = 0.2f;
constexpr float kWideScreenShape = 0.5625f;
constexpr float kTallScreenLogoScale = 1.2f;
constexpr auto kOpeningFunnel = "Level 1&2";

/// True once for each installation and key.
bool IsFirstTime(const char* key) {
    // A key never written reads as 0. The first call stores 1 and returns true, and later calls
    // return false. Asking uses up the answer, so each event needs its own key.
    const bool isFirst = Prefs().GetInt(key) == 0;
    Prefs().SetInt(key, 1);
    return isFirst;
}

}  // namespace

void LoginController::OnStarted() {
    const Vec2 screen = App().GetScreen().Pixels();
    // Height over width: 1920 by 1080 gives exactly 0.5625 and keeps the logo's size, while 2048
    // by 1536 gives 0.75 and enlarges it to 1.2.
    if (screen.y / screen.x > kWideScreenShape) logo.SetScale(kTallScreenLogoScale);
    if (!Prefs().HasKey(Localization::kPreference)) {
        Prefs().SetString(Localization::kPreference, Localization::Current().code);
    }
    Animate(this)
        .Value(kBarStart, 1, kBarSeconds, Ease::QuadOut, [this](float share) { loadingBarSlider.SetValue(share); })
        .Call([this] { OnBtnPlayClick(); });
    StartRoutine(ReportFirstRun());
}

Routine LoginController::ReportFirstRun() {
    co_await Seconds(kReportDelay);
    if (!IsFirstTime("First_Play")) co_return;
    ORV::ORVAnalytics::FunnelLog(kOpeningFunnel, 1, "First_home", "", "", "f1");
    ORV::ORVAnalytics::FunnelLog("monetize", 1, "first_open", "", "", "f1");
}

void LoginController::OnBtnPlayClick() {
    DataController& data = DataController::Instance();
    // Asked before a login type is set, and kept for the user ID step after the load.
    const bool isNewGuest = !Prefs().HasKey(LOGIN_TYPE);
    if (isNewGuest) SetLoginType(LoginType::Guest);
    if (GetLoginType() == LoginType::Social) data.canAuthen = true;
    if (IsFirstTime("FisrtTimeClick")) ORVController::FunnelLog(kOpeningFunnel, 2, "Press_playbutton");
    AudioController::ResetAudio();

    data.LoadLocalData();
    // Has to follow the load, since only then does an empty userID mean that the save holds none.
    // An ID already in the save is kept.
    if (isNewGuest && data.gameData.userID.empty()) data.SaveUserID(Platform().Device().Info().uniqueId);
    data.PrepareGameData();

    PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
    // The paying type is asked of the data controller, so these reports come after the save is
    // loaded and prepared.
    ORVController::LogUserType(data.PayingType());
    FirebaseTrackings::LogPayingType();
}

}  // namespace game
