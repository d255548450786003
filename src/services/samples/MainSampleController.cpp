/*
 * Runs the client's start-up chain and shows the outcome of its steps on the page. OnStarted asks
 * for the configuration, OnConfig sets the environment and asks for an update, and OnUpdateChecked
 * calls Init to log in. The login signal then leads to OnLoggedIn, which fetches the user's
 * properties. Request callbacks that touch the page go through WhileHere, since a reply may come
 * after the scene has gone.
 */
#include "services/samples/MainSampleController.h"

#include "platform/Preferences.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVApp.h"
#include "services/core/ORVCore.h"
#include "services/records/UserProperties.h"
#include "services/users/ORVUser.h"

namespace ORV::samples {

void MainSampleController::OnCreated() {
    for (const char* key : {"ORVTotalTimePlay", "is_first_session_time", "ORVSessionTime"})
        engine::Prefs().DeleteKey(key);
    txtLoginStatus = Page().AddLine("Not logged in. Name a \"backend\" in settings.json.");
    txtUpdateMessage = Page().AddLine();
    txtIAPRevenue = Page().AddLine();

    // Connected here, before OnStarted sends the first request, so that no login or error of this
    // chain is missed.
    ORVBehaviour::OnLoginSuccess().Connect(this, [this] { OnLoggedIn(); });
    ORVBehaviour::OnApiError().Connect(this, [](const std::string& url, std::int64_t code, const std::string& message) {
        Log::Warning("apiUrl: {} - {}", url, code);
        Log::Warning("error: {}", LogUtil::MessageOf(message));
    });
}

void MainSampleController::OnStarted() {
    ORVCore::Instance().SetFunctionGetAdjustId([] { return std::string("orviduser"); });
    ORVCore::Instance().GetConfig(WhileHere([this](const ConfigResponse& config) { OnConfig(config); }));
}

void MainSampleController::OnConfig(const ConfigResponse& config) {
    ORVCore::Instance().SetEnvironment(config.environment);
    const LoginInfo& login = ORVCore::Instance().GetLoginInfo();
    Page().AddLine("DeviceId: " + login.deviceId);
    Page().AddLine("OS: " + std::to_string(login.os));
    Page().AddLine("Version: " + login.version);
    Page().AddLine("PackageName: " + login.pkName);
    Page().AddLine("SdkVersion: " + login.sdkVersion);

    const auto onUpdate = [this](const UpdateInfo& update) {
        // Only 0 and 1 have a label: 1 with the message "New" shows "Force: New", while 2 shows an
        // empty line. The login goes on in each case.
        const bool isKnown = update.forceUpdate == 0 || update.forceUpdate == 1;
        OnUpdateChecked(isKnown ? (update.forceUpdate ? "Force: " : "Not Force: ") + update.message : "");
    };
    const auto onError = [this](std::int64_t, const std::string& message) {
        Log::Warning("Get Update Error: {}", LogUtil::MessageOf(message));
        OnUpdateChecked("Get Update Error: " + message);
    };
    ORVApp::GetUpdate("en", WhileHere(onUpdate), WhileHere([this] { OnUpdateChecked("Nothing Update"); }),
                      WhileHere(onError));
}

// An update, no update and an error all end here, so a failed check does not hold back the login.
void MainSampleController::OnUpdateChecked(const std::string& message) {
    txtUpdateMessage->SetText(message);
    ORVCore& sdk = ORVCore::Instance();
    if (sdk.GetLoginInfo().userClassify.empty()) sdk.SetUserClassify("userA");  // This scene is entered many times.
    sdk.Init();
}

void MainSampleController::OnLoggedIn() {
    txtLoginStatus->SetText("ORV Logged");
    // Only the success callback is wrapped, because the error one just logs and uses nothing of
    // this object.
    ORVUser::GetProperties(
        WhileHere([this](const UserProperties& user) { txtIAPRevenue->SetText(platform::ToJsonText(user.data)); }),
        [](std::int64_t, const std::string& message) {
            Log::Warning("ORVUser.GetProperties error: {}", LogUtil::MessageOf(message));
        });
    ORVAnalytics::LogUserData("map_1", R"({"house":1,"leaf":2,"stone":10})");
}

}  // namespace ORV::samples
