/*
 * Fills a holiday's panel with the cards on offer and closes it at the deadline. Closing through
 * OnHide also moves the menu's pop-up chain on.
 */
#include "game/shop/holidays/HolidayPackPanelController.h"

#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/holidays/HolidayLayout.h"
#include "game/shop/holidays/HolidayPack.h"
#include "game/shop/holidays/HolidayPackController.h"

namespace game {

void HolidayPackPanelController::Build() {
    // Moves a passed deadline on where it still can be; otherwise the first Update would close the
    // panel.
    packTimeStamp = holiday.StepDeadline();
    const HolidayPage page = AddHolidayPage(Body(), holiday, [this] { OnHide(); });
    countDownText = page.countdown.text;
    page.countdown.node.SetActive(holiday.WindowEnd() > DataController::LocalStamp());
    for (const int card : holiday.CardsOnOffer()) HolidayPack::AddTo(page.layout, holiday, card);
}

void HolidayPackPanelController::Update() {
    const double left = packTimeStamp - DataController::LocalStamp();
    countDownText->SetText(HolidayTimeText(left));
    if (left <= 0) Close();
}

void HolidayPackPanelController::OnHide() {
    if (!Close()) return;
    MainMenuController::ContinueChainAfterWin();
    // Comes after a purchase has been marked, so the icon goes if no cards are left.
    if (member) member->CheckBuyPack();
}

}  // namespace game
