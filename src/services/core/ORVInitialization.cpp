#include "services/core/ORVInitialization.h"

#include "engine/scene/SceneManager.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVCore.h"

namespace ORV {
namespace {

ORVInitialization& State() {
    return engine::App().Shared<ORVInitialization>();
}

}  // namespace

void ORVInitialization::Install() {
    engine::Application& app = engine::App();
    app.beforeFirstScene.Connect(app, LoadSettings);
    app.afterFirstScene.Connect(app, OnRuntimeInitialized);
}

void ORVInitialization::LoadSettings() {
    const ORVSettings* settings = OrvSettings();
    if (!settings) return Log::Error("ORV Setting is not created");
    if (settings->appId.empty()) return Log::Error("ORV AppId is null or empty");

    auto& core = engine::Scenes().PersistentRoot().AddChild("ORVObject").Add<ORVCore>();
    core.SetAppId(settings->appId);
    core.SetLogRuntime(settings->logRuntime);
    core.SetRequestTimeOut(settings->requestTimeOut);
    core.SetBackgroundInterval(settings->backgroundInterval);
    core.SetBackgroundIntervalMax(settings->backgroundIntervalMax);
    core.SetFirebaseInfo(settings->firebaseSDKVersion);
    State()._initialized = true;
}

void ORVInitialization::OnRuntimeInitialized() {
    if (!State()._initialized || !OrvSettings()->autoInit) return;
    ORVCore::Instance().GetConfig([](const ConfigResponse& config) {
        ORVCore::Instance().SetEnvironment(config.environment);
        ORVCore::Instance().Init();
    });
}

const ORVSettings* ORVInitialization::OrvSettings() {
    std::optional<ORVSettings>& cached = State()._orvSettings;
    if (!cached) cached = ORVSettings::LoadSettings();
    return cached ? &*cached : nullptr;
}

}  // namespace ORV
