/*
 * Runs a holiday's icon on the menu, from its first showing to the end of its offer.
 * IntroduceFirstDue starts the deadline and opens the panel, and the preference it sets lets the
 * icon appear from then on. CheckBuyPack decides afresh whether the icon shows, and Update counts
 * down and hides it when time runs out.
 */
#include "game/shop/holidays/HolidayPackController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/shop/holidays/HolidayPackPanelController.h"

namespace game {

HolidayPackController::HolidayPackController(const Holiday& holiday, Node& dock)
    : holiday(holiday),
      vdPackBtn(
          AddOfferIcon(dock, fmt::format("{}Icon", holiday.name), holiday.Emblem(), [this] { OnClickOpenPanel(); })) {}

bool HolidayPackController::IntroduceFirstDue() {
    for (const Ref<HolidayPackController>& member : FindAll<HolidayPackController>()) {
        if (!member->IsDueForIntroduction()) continue;
        // The deadline must be set before the panel opens, because the panel reads it as it is
        // built.
        member->holiday.StartDeadline();
        member->OpenPackPanel();
        // Takes this holiday out of the running, so that the next call can reach another one.
        Prefs().SetInt(member->holiday.ShownKey(), 1);
        return true;
    }
    return false;
}

bool HolidayPackController::IsDueForIntroduction() const {
    const EventSetting& setting = holiday.Setting();
    return setting.eventPack && Prefs().GetInt(holiday.ShownKey()) == 0 && CanDisplayPack() &&
           DataController::Instance().GetLevelState(setting.chapter, setting.level) > 0;
}

bool HolidayPackController::CanDisplayPack() const {
    const double now = DataController::LocalStamp();
    // The start belongs to the window and the end does not.
    return now >= holiday.WindowStart() && now < holiday.WindowEnd();
}

void HolidayPackController::OpenPackPanel() {
    FirebaseTrackings::LogEvent(holiday.DeadlineKey(), {{"open", 1}});
    OpenPanel<HolidayPackPanelController>(fmt::format("{}PackPanel", holiday.name), holiday, this);
}

void HolidayPackController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void HolidayPackController::CheckBuyPack() {
    if (CanDisplayPack() && !holiday.CardsOnOffer().empty()) return CalculateTimeAndDisplay();
    vdPackBtn.node->SetActive(false);
}

void HolidayPackController::CalculateTimeAndDisplay() {
    packTimeStamp = holiday.StepDeadline();
    vdPackBtn.node->SetActive(holiday.Setting().eventPack && Prefs().GetInt(holiday.ShownKey()) == 1 &&
                              DataController::LocalStamp() > holiday.WindowStart());
    // Fills in the text at once and hides an icon whose deadline has already passed.
    Update();
}

void HolidayPackController::Update() {
    // A hidden icon is left alone here, so it takes CheckBuyPack to bring it back.
    if (!vdPackBtn.node->IsActive()) return;
    const double left = packTimeStamp - DataController::LocalStamp();
    vdPackBtn.node->SetActive(left > 0);
    vdPackBtn.countdown->SetText(HolidayTimeText(left));
}

}  // namespace game
