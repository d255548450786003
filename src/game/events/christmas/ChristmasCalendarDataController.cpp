#include "game/events/christmas/ChristmasCalendarDataController.h"

#include "game/Prelude.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"
#include "game/events/Calendar.h"

namespace game {

void ChristmasCalendarDataController::LoadDefaultChristmasCalendarData() {
    App().Shared<ChristmasCalendarData>() =
        ReadTuning<ChristmasCalendarData>(FirebaseServiceController::GetChristmasCalendarData());
}

bool ChristmasCalendarDataController::IsSkinWorn() {
    const ChristmasDataUI& look = App().Shared<ChristmasCalendarData>().christmas_ui;
    return look.open && IsNowBetween(look.day_start, look.day_end);
}

}  // namespace game
