/*
 * Publishes one ad router for the whole program and drives it from a test page. The first router
 * to start puts itself in Instance, and the page's buttons go through that pointer, so it must
 * have started before one is pressed. Each button calls PauseForFullScreenAd, asks for an ad and
 * calls ResumeAfterFullScreenAd once the ad closes, while a routine shows the play time.
 */
#include "services/samples/AdSamples.h"

#include "platform/json/Json.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVCore.h"

namespace ORV::samples {

void CustomAdsController::OnStarted() {
    ORVAdManager::OnStarted();
    // A second visit to the ads scene builds another router. It removes its own node and returns
    // before Instance is assigned, so the first one stays in use.
    if (Instance) return GetNode().Destroy();
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void ORVAdsEventController::OnStarted() {
    // The returned callback copies only the pointer to the label, which suits string literals
    // because they live as long as the program.
    const auto logAs = [](const char* label) {
        return [label](const ORVAdsData& ad) { Log::Info("{} Ad: {}", label, platform::ToJsonText(ad)); };
    };
    AdInhouseController::AdEvents& events = AdInhouseController::Events();
    events.OnAdOpenedEvent.Connect(this, logAs("Opened"));
    events.OnAdCloseEvent.Connect(this, logAs("Close"));
    events.OnAdClickEvent.Connect(this, logAs("Click"));
    events.OnAdLoadFailEvent.Connect(this, [](const std::exception& error) { Log::Warning("{}", error.what()); });
    events.OnAdOpenFailEvent.Connect(this, [](const ORVAdsData& ad, const std::exception& error) {
        Log::Error("Open Ad {} fail: {}", ad.fileName, error.what());
    });
}

void TestAdsController::OnCreated() {
    Page().AddButton("Interstitial", ShowInterstitial);
    Page().AddButton("Rewarded video", ShowVideo);
    Page().AddLine("Total play time in seconds:");
    textTime = Page().AddLine();
}

engine::Routine TestAdsController::ShowPlayTime() {
    for (;;) {
        textTime->SetText(ORVCore::Instance().GetTotalTimePlay());
        // Without this wait the endless loop would never give control back to the frame.
        co_await engine::RealSeconds(1);
    }
}

void TestAdsController::ShowInterstitial() {
    ORVCore::Instance().PauseForFullScreenAd();
    const auto onClosed = [] {
        Log::Info("Ad Interstitial closed");
        ORVCore::Instance().ResumeAfterFullScreenAd();
        Log::Info("CurrentTime: {}", ORVCore::Instance().GetTotalTimePlay());
    };
    CustomAdsController::Instance->ShowInterstitial([] { Log::Info("Ad Interstitial completed"); }, onClosed);
}

void TestAdsController::ShowVideo() {
    ORVCore::Instance().PauseForFullScreenAd();
    const auto onClosed = [] {
        Log::Info("Video Ad closed");
        ORVCore::Instance().ResumeAfterFullScreenAd();
    };
    CustomAdsController::Instance->ShowVideoAds([] { Log::Info("User nhan thuong"); }, onClosed);
}

}  // namespace ORV::samples
