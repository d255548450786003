/*
 * Holds small test components for quest times, device facts, event batches and settings. Each
 * reports to the log or the page, and some add buttons to the page they sit on. TestEventBatch and
 * TestSetting share a scene: the first one's login button asks for the configuration and the
 * login, and the second listens for the signals of both.
 */
#include "services/samples/SmallBenches.h"

#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/analytics/Timers.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVCore.h"
#include "services/core/ORVSettings.h"
#include "services/samples/ORVSample.h"

namespace ORV::samples {
namespace {

// The time is shown for every status but start, so a quest that took 12 seconds is logged as "Done
// Quest: quest_1 - 12s".
void LogTask(TaskQuestStatus status) {
    constexpr auto kTask = "quest_1";
    const int seconds = ORVTaskQuestDuration::GetTaskDuration(kTask);  // Finishing the task forgets its time.
    ORVAnalytics::TaskQuestLog("1", kTask, 1, status, "", "", "");
    status == TaskQuestStatus::start ? Log::Info("Start Quest: {}", kTask)
                                     : Log::Info("Done Quest: {} - {}s", kTask, seconds);
}

}  // namespace

void ORVDurationSample::OnCreated() {
    Log::Info("{}", engine::Platform().DataFolder().string());
    Page().AddKey('S', "Start quest", [] { LogTask(TaskQuestStatus::start); });
    Page().AddKey('C', "Quest can be done", [] { LogTask(TaskQuestStatus::candone); });
    Page().AddKey('E', "Quest done", [] { LogTask(TaskQuestStatus::done); });
}

void ORVDurationSample::OnPause(bool paused) {
    Log::Info("Paused: {}", paused);
}

void Test::OnStarted() {
    const platform::DeviceInfo& device = engine::Platform().Device().Info();
    // Adds a line to the page and logs the text read back from it, so both show the same words: a
    // count of 8 gives "processorCount: 8". It takes strings and numbers alike.
    const auto report = [this](const char* label, const auto& value) {
        Log::Info("{}", Page().AddLine(fmt::format("{}: {}", label, value)).GetText());
    };
    report("deviceName", device.name);
    report("deviceModel", device.model);
    report("deviceType", device.type);
    report("deviceUniqueIdentifier", device.uniqueId);
    report("operatingSystem", device.operatingSystem);
    report("operatingSystemFamily", device.operatingSystemFamily);
    report("processorType", device.processorType);
    report("processorCount", device.processorCount);
    report("systemMemorySize", device.memoryMegabytes);
}

void TestEventBatch::OnStarted() {
    // Wiped before the login button is added, so a login started from it finds none of the earlier
    // preferences.
    engine::Prefs().DeleteAll();
    Page().AddLine("All preferences were deleted.");
    Page().AddButton("Log in", [] {
        ORVCore::Instance().GetConfig([](const ConfigResponse& config) {
            // The login waits for the configuration's reply, so that the environment is set before
            // Init. The callback holds nothing of the page and needs no WhileHere.
            ORVCore::Instance().SetEnvironment(config.environment);
            ORVCore::Instance().Init();
        });
    });
    Page().AddButton("Log a level", [] { LogSampleLevel("1_1_1"); });
}

void TestSetting::OnCreated() {
    Log::Info("TestSetting created");
    ORVBehaviour::OnGetConfig().Connect(
        this, [](const ConfigResponse& config) { Log::Info("Environment: {}", NameOf(config.environment)); });
    ORVBehaviour::OnLoginSuccess().Connect(this, [] { Log::Info("Login ORV Success"); });
}

void TestSetting::OnStarted() {
    Log::Info("TestSetting started");
    ORVSettings::LoadSettings();
}

}  // namespace ORV::samples
