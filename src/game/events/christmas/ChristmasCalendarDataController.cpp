/*
 * Loads the Christmas look's switch and dates into one shared record, which the getters read anew
 * on each call. LoadDefaultChristmasCalendarData() replaces the whole record; before it runs, the
 * defaults apply and the switch is off.
 */
#include "game/events/christmas/ChristmasCalendarDataController.h"

#include "game/Prelude.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"
#include "game/events/Calendar.h"
#include "game/frame/ToolHelper.h"

namespace game {

namespace {

const ChristmasDataUI& Look() {
    return App().Shared<ChristmasCalendarData>().christmas_ui;
}

}  // namespace

void ChristmasCalendarDataController::LoadDefaultChristmasCalendarData() {
    App().Shared<ChristmasCalendarData>() =
        ReadTuning<ChristmasCalendarData>(FirebaseServiceController::GetChristmasCalendarData());
}

bool ChristmasCalendarDataController::GetActiveUI() {
    return Look().open;
}

platform::Instant ChristmasCalendarDataController::GetDayStartUI() {
    return ToolHelper::ToDateTime(Look().day_start);
}

platform::Instant ChristmasCalendarDataController::GetDayEndUI() {
    return ToolHelper::ToDateTime(Look().day_end);
}

bool ChristmasCalendarDataController::IsSkinWorn() {
    const platform::Instant now = LocalNow();
    // The end is exclusive: with 2025/1/1 as the end, the look lasts through 31 December by local
    // time.
    return GetActiveUI() && GetDayStartUI() <= now && now < GetDayEndUI();
}

}  // namespace game
