#pragma once

#include "engine/text/Text.h"
#include "game/shop/holidays/Holiday.h"
#include "game/widgets/Panel.h"

namespace game {

class HolidayPackController;

/// A holiday's panel: the cards still on offer and the time to the deadline, at which it closes by itself.
class HolidayPackPanelController final : public Panel {
public:
    /// `member` has its icon checked when the player closes the panel. It may be empty.
    HolidayPackPanelController(const Holiday& holiday, Ref<HolidayPackController> member)
        : Panel(holiday.panelType), holiday(holiday), member(std::move(member)) {}

    void OnHide() override;

private:
    void Build() override;
    void Update() override;

    const Holiday& holiday;
    Ref<HolidayPackController> member;
    double packTimeStamp = 0;
    Ref<Text> countDownText;
};

}  // namespace game
