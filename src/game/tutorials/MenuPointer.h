#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/frame/UIType.h"

namespace game {

/// Leads the player through taps on a panel of the menu, and keeps other taps and the back key away meanwhile. It
/// stands aside while another panel covers its own, and gives up when what it should point at is gone.
class MenuPointer final : public Component {
public:
    using Target = std::function<const Node*()>;

    struct Step {
        /// Real seconds before it shows, in which the panel comes to rest.
        float delay = 0;
        std::string textKey;
        Target target;
        /// Does what the tap stands for.
        Action onTap;
        /// What the advice speaks of besides the target, if anything: the chef and his words keep clear of it.
        Target keepClear;
    };

    static Target At(const Node& node);
    /// `host` is the panel that the targets are on; `none` for the map.
    static void Show(const std::string& name, UIType host, std::vector<Step> steps);

    MenuPointer(UIType host, std::vector<Step> steps) : host(host), steps(std::move(steps)) {}

private:
    void OnStarted() override { StartRoutine(Lead()); }
    Routine Lead();
    /// Null while it does not show.
    static const Node* ShownTarget(const Step& step);
    void Hold(bool isHeld);

    const UIType host;
    const std::vector<Step> steps;
    Ref<Node> shield;
};

}  // namespace game
