#pragma once

#include <set>
#include <vector>

#include "platform/outside/AdMediation.h"

namespace platform {

class Completions;
class Reachability;

/// The desktop's ad network: every ad is a full-screen card with a short count-down, which the game draws. A show
/// raises displayed, reward, revenue and hidden in that order; closing the card early leaves out the reward.
class CardAdMediation final : public AdMediation {
public:
    /// Puts the card on screen, and calls `closed` when the player has closed it.
    using Presenter = std::function<void(AdFormat format, std::function<void(bool watchedToEnd)> closed)>;

    enum class Outcome {
        Card,    // The player decides. Without a presenter this is Reward.
        Reward,  // Watched to the end at once, with no card.
        Skip,    // Closed early at once, with no card.
        Fail,    // Loads, but fails to display.
        None,    // No ad is to be had.
    };

    CardAdMediation(const Reachability& network, Completions& completions)
        : network(network), completions(completions) {}

    void SetPresenter(Presenter newPresenter) { presenter = std::move(newPresenter); }
    /// For tools and tests.
    void ForceOutcome(Outcome forced) { outcome = forced; }

    void Initialize(std::function<void()> done) override;
    std::string Version() const override { return "1.0.0"; }
    Subscription Subscribe(Listener listener) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    void Present(const Unit& unit, int show);
    void Close(const Unit& unit, int show, bool watchedToEnd);
    void Raise(AdEvent::Kind kind, const Unit& unit, const std::string& error = {});

    const Reachability& network;
    Completions& completions;
    Presenter presenter;
    Outcome outcome = Outcome::Card;
    std::vector<std::weak_ptr<const Listener>> listeners;
    std::set<Unit> loaded;
    int showCount = 0;
    bool isShowing = false;
};

}  // namespace platform
