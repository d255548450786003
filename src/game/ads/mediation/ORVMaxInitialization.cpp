/*
 * Starts the mediation service and turns its completion callback into a flag, which
 * BaseMaxAdsController waits for before its first loads.
 */
#include "game/ads/mediation/ORVMaxInitialization.h"

#include "game/Prelude.h"
#include "game/ads/mediation/ORVMaxCounterLog.h"
#include "platform/Services.h"
#include "platform/outside/AdMediation.h"

namespace game {

void ORVMaxInitialization::InitMaxSDK() {
    ORVMaxCounterLog::CounterStartInit();
    // The reference is tested first, so a callback that arrives after the application has gone
    // does nothing.
    Platform().Ads().Initialize([app = Ref<Application>(App())] {
        if (!app) return;
        Log::Debug("The ad mediation is ready");
        app->Shared<ORVMaxInitialization>().isInitSuccess = true;
        ORVMaxCounterLog::CounterInitSuccess();
    });
}

bool ORVMaxInitialization::IsInitSuccess() {
    return App().Shared<ORVMaxInitialization>().isInitSuccess;
}

}  // namespace game
