/*
 * Puts the wheel's button in the menu's dock, keeps its dot current each second and opens the
 * panel from a tap, the menu chain or a purchase. Two preferences steer it: one lets the
 * constructor show the button, the other stops Introduce from giving its hint again.
 */
#include "game/events/spin/LuckySpinController.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/spin/LuckySpinPanel.h"
#include "game/menu/MainMenuController.h"

namespace game {

namespace {

constexpr const char* kShownKey = "HasShowLuckySpin";

}  // namespace

bool LuckySpinController::IsWindowOpen() {
    const LuckySpinData& spin = PlayerClassifyController::Instance().luckySpinData;
    return spin.active && DataController::Instance().GetLevelState(spin.chapter, spin.level) > 0 &&
           IsNowBetween(spin.timeStart, spin.timeEnd);
}

LuckySpinController::LuckySpinController(Node& dock)
    : luckySpinBtn(DockButton::AddTo(dock, "LuckySpin", kIcon, Loc("spin.spin"), [this] { OnClickOpenPanel(); })) {
    // The window and the tutorial mark are read once here; the tick below refreshes only the dot.
    luckySpinBtn.node->SetActive(IsWindowOpen() && Prefs().GetInt(LP_FIRST_TUTORIAL) != 0);
    EachSecond(*luckySpinBtn.node, [this] { SetNoti(); });
}

void LuckySpinController::SetNoti() const {
    luckySpinBtn.noti->SetShown(LuckySpinPanel::HasFreeSpin() || LuckySpinPanel::HasOwedSpin());
}

ChainResult LuckySpinController::Introduce() {
    if (!IsWindowOpen() || Prefs().GetInt(kShownKey) != 0) return ChainResult::Passed;
    IntroduceButton(luckySpinBtn, "spin.intro", [this] {
        Prefs().SetInt(LP_FIRST_TUTORIAL, 1);
        OpenPanel();
        // Written only inside the callback, so a hint that never gets this far is offered again by
        // a later call.
        Prefs().SetInt(kShownKey, 1);
        MainMenuController::instance->isOpenEventPanel = true;
    });
    return ChainResult::Hint;
}

void LuckySpinController::OnClickOpenPanel() {
    if (gate.Accept()) OpenPanel();
}

void LuckySpinController::OpenAndSpinIAP() {
    OpenPanel().OnSpinIAP();
}

LuckySpinPanel& LuckySpinController::OpenPanel() {
    // Qualified because the member of the same name hides the free template.
    return game::OpenPanel<LuckySpinPanel>("LuckySpinPanel");
}

}  // namespace game
