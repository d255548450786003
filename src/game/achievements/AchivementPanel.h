#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// Lists the achievements, those that can be claimed first and the finished ones last.
class AchivementPanel final : public Panel {
public:
    AchivementPanel() : Panel(UIType::AchivementPanel) {}

    /// After each tier that is paid.
    Signal<> claimed;

private:
    void Build() override;
};

}  // namespace game
