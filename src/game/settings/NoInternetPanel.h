#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Tells the player that what they asked for needs the network.
class NoInternetPanel final : public Panel {
public:
    /// True when the device is online; otherwise opens the panel.
    [[nodiscard]] static bool RequireNetwork();

    NoInternetPanel() : Panel(UIType::NoInternetPanel) {}

private:
    void Build() override;
};

}  // namespace game
