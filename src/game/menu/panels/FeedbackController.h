#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Invites a player who gave fewer than five stars to write to the makers.
class FeedbackController final : public Panel {
public:
    static void Spawn() { OpenPanel<FeedbackController>("FeedbackPanel"); }

    FeedbackController() : Panel(UIType::FeedBackPanel) {}

    void OnClickSendEmail();

private:
    void Build() override;
};

}  // namespace game
