#pragma once

#include <string>

#include "game/widgets/Panel.h"

namespace game {

/// A panel that ends a level. Each of its ways out leaves the scene, some by way of an interstitial.
class ResultPanel : public Panel {
protected:
    /// `placement` names the panel in the logs.
    ResultPanel(UIType type, std::string placement) : Panel(type), placement(std::move(placement)) {}

    void OnCreated() override;
    /// Asking counts towards the next one. Wins and losses share a counter.
    static bool IsInterstitialDue();
    /// Runs `leave` at once, or after an interstitial if that is asked for and the device is online.
    void LeaveAfterAd(bool withAd, Action leave, bool reportAd = true);
    void GoToMenu();

    const std::string placement;
};

}  // namespace game
