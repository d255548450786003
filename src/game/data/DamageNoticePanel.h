#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Tells the player that a copy of their progress could not be read, naming the file it was kept as. It is a page of
/// its own, so that it hides nothing a lesson shows: play stands still while it is up, and a lesson's next hint waits
/// for it to close.
class DamageNoticePanel final : public Panel {
public:
    explicit DamageNoticePanel(ui::Words message) : Panel(UIType::DamageNoticePanel), message(std::move(message)) {}

    static DamageNoticePanel& Show(ui::Words message);

private:
    void Build() override;
    void OnOpened() override;
    void OnClosing() override;

    ui::Words message;
    float scaleBefore = 1;
};

}  // namespace game
