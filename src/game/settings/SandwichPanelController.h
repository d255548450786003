#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// The menu's side menu: a button that lets down a drawer with the daily reward, the achievements and the settings.
/// Its dot shows while something inside wants attention.
class SandwichPanelController final : public Component {
public:
    void DisplaySanwichNotify();
    void OnHideAchivementNotification(bool active);
    /// Whether the drawer is open, or on its way down.
    bool IsOpen() const { return isSandwichOpen; }
    /// In the world: where the drawer hangs, as far down as it has come.
    Rect DrawerArea() const { return drawer->WorldRect(); }

private:
    friend SandwichPanelController& AddSideMenu(Node& parent);

    void Build();
    void OnStarted() override;
    /// Whether enough game time has passed since the last press that counted.
    bool AcceptPress(float leastGap);
    void OnClickSandwichBtn();
    void OnClickDailyRewardBtn();
    void OnClickAchivementBtn();
    void OnClickSettingBtn();

    Ref<Node> drawer;
    Ref<ui::PushButton> sandwichBtn;
    Ref<Node> dailyRewardBtn;
    Ref<ui::Badge> sandwichNoti;
    Ref<ui::Badge> achievementNoti;
    Ref<ui::Badge> settingNoti;
    std::optional<double> clickTimeStamp;
    bool isSandwichOpen = false;
};

/// Its node is the size of the button; the drawer hangs below.
SandwichPanelController& AddSideMenu(Node& parent);

}  // namespace game
