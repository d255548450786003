/*
 * Translates mediation events into calls to the back end's ad tracking. One component holds the
 * subscription and passes each event to Track, while BaseMaxAdsController calls LoadAd directly,
 * just before it requests an ad.
 */
#include "game/ads/mediation/ORVMaxTracking.h"

#include "engine/scene/SceneManager.h"
#include "platform/Services.h"
#include "services/analytics/ORVAdTracking.h"

namespace game {
namespace {

using ORV::ORVAdTracking;

constexpr ORV::AdPlatform kPlatform = ORV::AdPlatform::Applovin;

// Every format other than Rewarded is tracked as an interstitial, so a further format would need a
// case of its own.
ORV::AdType TypeOf(platform::AdFormat format) {
    return format == platform::AdFormat::Rewarded ? ORV::AdType::videoReward : ORV::AdType::interstitial;
}

void Track(const platform::AdEvent& event) {
    using enum platform::AdEvent::Kind;
    // The tracking functions all take these three arguments, so the switch below only has to pick
    // one.
    const auto send = [&event](auto step) { step(kPlatform, TypeOf(event.format), event.info.adUnitId); };
    switch (event.kind) {
        case Loaded: return send(ORVAdTracking::OnAdLoaded);
        case LoadFailed: return send(ORVAdTracking::OnAdLoadFailed);
        case Displayed: return send(ORVAdTracking::OnAdShowSuccess);
        case DisplayFailed: return send(ORVAdTracking::OnAdShowFailed);
        case Clicked: return send(ORVAdTracking::OnAdClick);
        case Hidden: return send(ORVAdTracking::OnAdHidden);
        case RevenuePaid: return send(ORVAdTracking::OnAdRevenuePaid);
        // A reward is deliberately not passed on; the other kinds each have their own tracking
        // step.
        case ReceivedReward: return;
    }
}

}  // namespace

void ORVMaxTracking::Initialize() {
    // The persistent root keeps the tracker, and with it the subscription, across scene changes.
    if (!instance) instance = Scenes().PersistentRoot().AddChild("ORVMaxTracking").Add<ORVMaxTracking>();
}

void ORVMaxTracking::LoadAd(platform::AdFormat format, const std::string& adUnitId) {
    ORVAdTracking::LoadAd(kPlatform, TypeOf(format), adUnitId);
}

void ORVMaxTracking::OnCreated() {
    subscription = Platform().Ads().Subscribe(Track);
}

}  // namespace game
