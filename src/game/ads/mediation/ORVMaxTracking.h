#pragma once

#include "game/Prelude.h"
#include "platform/outside/AdMediation.h"

namespace game {

/// Passes each step in the life of a mediated ad on to the back end's ad tracking.
class ORVMaxTracking : public Component {
public:
    /// Creates the tracker, once.
    static void Initialize();
    /// The one step that the mediation service does not announce itself.
    static void LoadAd(platform::AdFormat format, const std::string& adUnitId);

private:
    void OnCreated() override;

    static inline Ref<ORVMaxTracking> instance;
    platform::AdMediation::Subscription subscription;
};

}  // namespace game
