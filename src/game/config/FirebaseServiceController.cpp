/*
 * Runs the start sequence as a chain of callbacks: logo wait, availability check, fetch,
 * activation, login scene. Both the available and the unavailable path end in GoToLogin, but only
 * the first sets hasCompleteInitFirebase. The string getters read the remote configuration
 * directly and fall back when it has no text for a key.
 */
#include "game/config/FirebaseServiceController.h"

#include "engine/scene/SceneManager.h"
#include "game/analytics/ORVController.h"
#include "game/config/ReadTuning.h"
#include "game/config/RecordTools.h"
#include "game/events/christmas/ChristmasCalendarDataController.h"
#include "game/frame/SceneNames.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "platform/outside/Notifications.h"
#include "platform/outside/RemoteConfig.h"
#include "services/users/ORVUser.h"

namespace game {
namespace {

constexpr float kLogoSeconds = 4;
/// The version of the game for which the remote defaults were last reset.
constexpr auto FB_CACHE = "firebase_cache_ver";
constexpr auto kRateConfig = "rate_config";

// An empty remote value counts as absent, so a key cannot be set to empty text on purpose.
std::string RemoteOr(std::string_view key, const std::string& fallback) {
    const std::string remote = Platform().RemoteConfig().GetString(key);
    return remote.empty() ? fallback : remote;
}

}  // namespace

std::string FirebaseServiceController::GetABTestShop() {
    return std::string(TrimBlanks(Platform().RemoteConfig().GetString("showshopfull")));
}

// The remote value wins, then the one stored in Prefs, then "1".
std::string FirebaseServiceController::GetRateConfig() {
    return RemoteOr(kRateConfig, Prefs().GetString(kRateConfig, "1"));
}

std::string FirebaseServiceController::GetShowInterstitial() {
    return RemoteOr("show_interstitial", "0");
}

int FirebaseServiceController::GetSubscribe(const std::string& key) {
    // "12.7" is split at the point and gives 12; text that is not a number gives 0.
    return ParseInt(SplitText(RemoteOr(key, "0"), '.').front()).value_or(0);
}

platform::Accounts& FirebaseServiceController::GetAthInstance() {
    return Platform().Accounts();
}

// Hands the tuning back unchanged, so it can wrap a getter's result; without remote text it logs
// nothing.
Tuning FirebaseServiceController::Logged(Tuning tuning, std::string_view prefix) {
    if (const std::string remote = tuning.RemoteText(); !remote.empty()) Log::Info("{}{}", prefix, remote);
    return tuning;
}

void FirebaseServiceController::OnStarted() {
    // The sequence itself loads another scene, and this node has to outlive that change.
    GetNode().KeepAcrossScenes();
    StartRoutine(StartUp());
}

Routine FirebaseServiceController::StartUp() {
    co_await RealSeconds(kLogoSeconds);
    hasCompleteInitFirebase = false;
    Log::Info("Start...");
    // The sequence goes on without waiting for the token.
    Platform().Notifications().RequestMessagingToken(
        [self = Ref<FirebaseServiceController>(this)](const std::string& token) {
            if (self) ORV::ORVUser::SetUserProperties({{ORV::PropertyPreset::fcmToken, token}});
        });
    Platform().RemoteConfig().CheckAvailability([self = Ref<FirebaseServiceController>(this)](bool available) {
        if (!self) return;
        if (available) return self->InitFirebase();
        Log::Warning("The platform's services are unavailable; going on with the shipped tuning");
        self->GoToLogin();
    });
}

void FirebaseServiceController::InitFirebase() {
    Log::Info("InitFirebase...");
    const std::string& version = Platform().Device().Info().appVersion;
    // "null" stands for no stored version, so the first start resets the defaults too, as does
    // each change of version.
    if (Prefs().GetString(FB_CACHE, "null") != version) {
        Platform().RemoteConfig().SetDefaults({});
        Prefs().SetString(FB_CACHE, version);
        Log::Info("FB_CACHE...");
    }
    // The result is ignored: after a failed fetch the game still activates what it has and goes on
    // to login.
    Platform().RemoteConfig().Fetch([self = Ref<FirebaseServiceController>(this)](bool /*fetched*/) {
        if (self) self->OnFetchCompleted();
    });
}

void FirebaseServiceController::OnFetchCompleted() {
    Log::Info("Fetching...1");
    Log::Info("Fetching...3");
    // Must come before GoToLogin, which reads the consent setting from the remote configuration.
    Platform().RemoteConfig().Activate();
    hasCompleteInitFirebase = true;
    Log::Info("Fetching...4");
    ORVController::SetUserProperty();
    Log::Info("Fetching...5");
    Log::Info("Fetch completed");
    GoToLogin();
}

void FirebaseServiceController::GoToLogin() {
    remoteCMPData = ReadTuning<RemoteCMPData>(GetRemoteCMPData());
    ChristmasCalendarDataController::LoadDefaultChristmasCalendarData();
    Scenes().Load(kLoginScene);
}

}  // namespace game
