/*
 * Simulates an ad network: Load marks a unit as loaded, Show uses that mark up, and listeners hear
 * of each step through events. Events go through the completion queue, so no listener runs inside
 * Load or Show. A show ends in Close, either at once or when the presenter calls back.
 */
#include "platform/desktop/CardAdMediation.h"

#include "platform/desktop/Completions.h"
#include "platform/net/Reachability.h"

namespace platform {

using Kind = AdEvent::Kind;

void CardAdMediation::Initialize(std::function<void()> done) {
    completions.Post(std::move(done));
}

AdMediation::Subscription CardAdMediation::Subscribe(Listener listener) {
    // Dropped subscriptions leave the list here, so it does not grow with each new listener.
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

void CardAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    const Unit unit(format, adUnitId);
    if (!network.IsReachable()) return Raise(Kind::LoadFailed, unit, "No network");
    if (outcome == Outcome::None) return Raise(Kind::LoadFailed, unit, "No fill");
    // Posted ahead of the Loaded event, so the unit is in the set by the time a listener hears of
    // it.
    completions.Post([this, unit] { loaded.insert(unit); });
    Raise(Kind::Loaded, unit);
}

bool CardAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return outcome != Outcome::None && !isShowing && loaded.contains({format, adUnitId});
}

void CardAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    const Unit unit(format, adUnitId);
    if (!IsReady(format, adUnitId)) return Raise(Kind::DisplayFailed, unit, "The ad is not ready");
    // The ad is used up even if it then fails to display, and must be loaded again.
    loaded.erase(unit);
    if (outcome == Outcome::Fail) return Raise(Kind::DisplayFailed, unit, "The ad could not be displayed");
    isShowing = true;
    Raise(Kind::Displayed, unit);
    // The number ties a callback to its show: a late close from show 1 is ignored while show 2 is
    // open.
    Present(unit, ++showCount);
}

void CardAdMediation::Present(const Unit& unit, int show) {
    if (outcome != Outcome::Card || !presenter) return Close(unit, show, outcome != Outcome::Skip);
    presenter(unit.first, [this, unit, show](bool watchedToEnd) { Close(unit, show, watchedToEnd); });
}

void CardAdMediation::Close(const Unit& unit, int show, bool watchedToEnd) {
    if (!isShowing || show != showCount) return;  // A card pays once, however often it is closed.
    isShowing = false;
    if (watchedToEnd && unit.first == AdFormat::Rewarded) Raise(Kind::ReceivedReward, unit);
    Raise(Kind::RevenuePaid, unit);
    Raise(Kind::Hidden, unit);
}

void CardAdMediation::Raise(Kind kind, const Unit& unit, const std::string& error) {
    const AdInfo info{.adUnitId = unit.second,
                      .networkName = "Brinehall",
                      .adFormat = unit.first == AdFormat::Rewarded ? "REWARDED" : "INTER"};
    for (const auto& entry : listeners) {
        completions.Post([entry, event = AdEvent{kind, unit.first, info, error}] {
            // A listener whose subscription ended after the event was queued is passed over.
            if (const auto listener = entry.lock()) (*listener)(event);
        });
    }
}

}  // namespace platform
