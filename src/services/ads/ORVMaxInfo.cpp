/*
 * Joins the key and the Android unit ids from the settings with the version reported by the ad
 * service, and hands them to ORVCore; without settings it only logs.
 */
#include "services/ads/ORVMaxInfo.h"

#include "engine/core/Application.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/outside/AdMediation.h"
#include "services/core/ORVCore.h"
#include "services/core/ORVInitialization.h"

namespace ORV {

void ORVMaxInfo::SetMaxInfo() {
    const ORVSettings* settings = ORVInitialization::OrvSettings();
    if (!settings) return platform::Log::Debug("SetMaxInfo error: there are no settings");
    ORVCore::Instance().SetMAXInfo(
        {settings->maxSdkKey, engine::Platform().Ads().Version(), settings->androidMAXUnitIds});
}

}  // namespace ORV
