/*
 * Builds a round menu button with a drawer of three entries beneath it, and keeps their
 * notification badges. AddSideMenu creates the component and calls Build, which must come before
 * OnStarted because that fills in the badges made there. Every press passes through AcceptPress,
 * which shares one time stamp among all the buttons.
 */
#include "game/settings/SandwichPanelController.h"

#include "game/achievements/AchivementController.h"
#include "game/achievements/AchivementPanel.h"
#include "game/data/DataController.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/settings/SettingPanelController.h"

namespace game {
namespace {

constexpr float kButtonSize = 116;
constexpr float kPressGap = 0.15f;
constexpr float kSettingsGap = 0.5f;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

SandwichPanelController& AddSideMenu(Node& parent) {
    auto& menu = ui::AddBox(parent, {kButtonSize, kButtonSize}, "SideMenu").Add<SandwichPanelController>();
    menu.Build();
    return menu;
}

void SandwichPanelController::Build() {
    // The drawer lies over whatever else the HUD has on this edge.
    drawer = ui::AddCardColumn(GetNode(), {}, "ui/card").SetName("Drawer").SetLayer(ui::layer::kHud + 1);
    // Pivoted at its top edge and flattened to zero height, so that scaling y up to 1 unrolls it
    // downwards from the button.
    drawer->SetAnchor(anchor::kBottom)
        .SetPivot(anchor::kTop)
        .SetPosition(Vec2{0, -6})
        .SetScale(Vec2{1, 0})
        .SetActive(false);
    drawer->Add<TapArea>();
    const auto addEntry = [this](const char* name, const char* icon,
                                 void (SandwichPanelController::*press)()) -> Node& {
        return ui::AddRoundButton(
                   *drawer, name, icon, [this, press] { (this->*press)(); }, ui::Hue::Teal, ui::kSmallRoundSize)
            .GetNode();
    };
    dailyRewardBtn = addEntry("DailyReward", "icons/calendar", &SandwichPanelController::OnClickDailyRewardBtn);
    achievementNoti =
        ui::AddBadge(addEntry("Achievements", "icons/trophy", &SandwichPanelController::OnClickAchivementBtn));
    settingNoti = ui::AddBadge(addEntry("Settings", "icons/gear", &SandwichPanelController::OnClickSettingBtn));

    sandwichBtn = ui::AddRoundButton(GetNode(), "Sandwich", "icons/menu", [this] { OnClickSandwichBtn(); });
    sandwichNoti = ui::AddBadge(sandwichBtn->GetNode());
}

void SandwichPanelController::OnStarted() {
    DataController& data = DataController::Instance();
    dailyRewardBtn->SetActive(data.GetLevelState(1, 6) > 1);
    settingNoti->SetShown(data.CheckVersion());
    // Also refreshes the dot on the menu button, so it comes last.
    OnHideAchivementNotification(AchivementController::CheckAchivementNotification());
}

void SandwichPanelController::DisplaySanwichNotify() {
    // Worked out from the sources and not from the inner badges, so hiding the achievement badge
    // doesn't by itself put out this dot.
    sandwichNoti->SetShown(DataController::Instance().CheckVersion() ||
                           AchivementController::CheckAchivementNotification());
}

// Despite the name, `active` is the state to show: true lights the achievement badge, false puts
// it out.
void SandwichPanelController::OnHideAchivementNotification(bool active) {
    achievementNoti->SetShown(active);
    DisplaySanwichNotify();
}

bool SandwichPanelController::AcceptPress(float leastGap) {
    // The first press has no stamp and passes. A refused press leaves the stamp alone: with a gap
    // of 0.15, presses at 1.00, 1.10 and 1.16 give yes, no, yes. The settings button asks for 0.5,
    // so opening the drawer at 2.0 and tapping settings at 2.3 does nothing, while the other
    // entries would respond.
    if (clickTimeStamp && Time::Now() - *clickTimeStamp < leastGap) return false;
    clickTimeStamp = Time::Now();
    return true;
}

void SandwichPanelController::OnClickSandwichBtn() {
    if (!AcceptPress(kPressGap)) return;
    isSandwichOpen = !isSandwichOpen;
    sandwichBtn->SetIcon(isSandwichOpen ? "icons/arrow_up" : "icons/menu");
    // A closed drawer is inactive, so it has to be switched on before it can be seen growing. When
    // closing, it stays on until the slide ends.
    drawer->SetActive(true);
    Animate(this, "slide")
        .ScaleTo(drawer, Vec2{1, isSandwichOpen ? 1.f : 0.f}, kSlideSeconds,
                 isSandwichOpen ? Ease::BackOut : Ease::QuadOut)
        .Call([this] { drawer->SetActive(isSandwichOpen); });
}

void SandwichPanelController::OnClickDailyRewardBtn() {
    if (AcceptPress(kPressGap)) DailyRewardController::Spawn();
}

void SandwichPanelController::OnClickAchivementBtn() {
    if (!AcceptPress(kPressGap)) return;
    OpenPanel<AchivementPanel>("AchivementPanel").claimed.Connect(this, [this] { DisplaySanwichNotify(); });
    // Opening the panel puts out the badge at once; later claims in it recheck only the dot on the
    // menu button.
    OnHideAchivementNotification(false);
}

void SandwichPanelController::OnClickSettingBtn() {
    if (AcceptPress(kSettingsGap)) SettingPanelController::Show();
}

}  // namespace game
