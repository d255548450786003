/*
 * Builds the desktop implementations over one data folder and hands them out through a tuple of
 * interface pointers, which Replace can redirect one at a time. Poll drives transfers, then
 * callbacks, then a timed write; Flush writes at once. Both write the desktop's own preferences,
 * journal and notifications, even where an interface has been replaced.
 */
#include "platform/Services.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"
#include "platform/desktop/AnalyticsJournal.h"
#include "platform/desktop/CardAdMediation.h"
#include "platform/desktop/Completions.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FolderCloudDatabase.h"
#include "platform/desktop/LocalAccounts.h"
#include "platform/desktop/LocalConsent.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "platform/desktop/NotificationFile.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/net/ModuleHttpClient.h"
#include "platform/net/Reachability.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kWriteInterval(1);
const SystemClock kSystemClock;

}  // namespace

/// The desktop implementations, in the order they depend on each other. The lock comes first and goes last.
struct Services::Desktop {
    explicit Desktop(const Options& options) : options(options) {}

    // Refers to the member of Services, not to a copy, so `clock` must be set before this struct
    // is built: `journal` dereferences it.
    const Options& options;
    const std::filesystem::path& folder = options.dataFolder;

    FolderLock lock{folder};
    platform::Settings settings = platform::Settings::Load(folder / "settings.json");
    Preferences prefs{folder / "prefs.json"};
    Reachability network{settings};
    Completions completions;
    ModuleHttpClient http{network};
    DesktopDevice device{folder / "device_id", options.assetFolder, options.headless};
    LocalRemoteConfig remoteConfig{folder / "remote_config.json", completions};
    LocalAccounts accounts{folder, settings, network, completions};
    FolderCloudDatabase cloud{folder / settings.cloudFolder, network, completions};
    CardAdMediation ads{network, completions};
    LocalConsent consent{completions};
    AnalyticsJournal journal{folder / "analytics.jsonl", *options.clock, device, completions};
    NotificationFile notifications{folder / "notifications.json", device, completions};
    // Counted from construction, so the first write comes no sooner than a second after start.
    SteadyClock::time_point nextWrite = SteadyClock::now() + kWriteInterval;
};

Services::Services(Options given) : options(std::move(given)) {
    if (!options.clock) options.clock = &kSystemClock;
    desktop = std::make_unique<Desktop>(options);
    // Runs only once Desktop holds the folder's lock, so that another run's temporary files are
    // not taken for stale ones.
    ClearStaleTemporaries(options.dataFolder);
    Desktop& d = *desktop;
    // The order must match the tuple's types. The journal stands twice, as Analytics and as
    // Attribution.
    current = {&d.http, &d.device,  &d.remoteConfig, &d.accounts, &d.cloud,
               &d.ads,  &d.consent, &d.journal,      &d.journal,  &d.notifications};
}

// Defined here because the unique_ptr needs the complete Desktop to delete it.
Services::~Services() = default;

void Services::Poll() {
    Http().Poll();
    desktop->completions.Deliver();

    const auto now = SteadyClock::now();
    if (now < desktop->nextWrite) return;
    // Counted from now, not from the missed deadline: after a five-second stall one write follows,
    // not five.
    desktop->nextWrite = now + kWriteInterval;
    desktop->prefs.SaveInBackground();
    desktop->journal.Flush();
    desktop->notifications.Flush();
}

void Services::Flush() {
    desktop->prefs.Save();
    desktop->journal.Flush();
    desktop->notifications.Flush();
}

const Settings& Services::Settings() const {
    return desktop->settings;
}

Preferences& Services::Prefs() {
    return desktop->prefs;
}

Reachability& Services::Network() {
    return desktop->network;
}

CardAdMediation& Services::AdCards() {
    return desktop->ads;
}

}  // namespace platform
