/*
 * Shows the new level with its ruby reward and pays out when the player claims or the panel is
 * hidden, since OnHide leads to the same method. The rubies are added and saved before the menu is
 * asked for its next pop-up.
 */
#include "game/menu/rewards/LevelUpPanelController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/widgets/Widgets.h"

namespace game {

void LevelUpPanelController::Build() {
    popUpClip = "sfx/level_up";
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("levelup.title"), .size = {760, 0}, .ribbon = ui::Hue::Blue});
    ui::AddLabel(ui::AddShowcase(frame.Content(), "ui/round_violet", 280).GetNode(), level, ui::Outlined(110));
    rewardCell = ui::AddRewardCell(frame.Content(), RewardId::kRuby, rewards).GetNode();
    ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { OnClickClaim(); });
    ui::ThrowConfetti();
}

void LevelUpPanelController::OnClickClaim() {
    constexpr float kChainDelay = 1;
    // The Claim button and OnHide both arrive here, and only a call for which Close() returns true
    // goes on to pay.
    if (!Close()) return;
    DataController& data = DataController::Instance();
    FirebaseTrackings::LogEvent("level_up");
    MainMenuController::IncreaseGem(rewardCell->WorldPosition(), rewards);
    data.SetRuby(data.Ruby() + rewards);
    LogEarned("ruby", "levelup_panel", rewards);
    data.SaveData(true);
    ui::BurstSparkles(rewardCell->WorldPosition().XY());
    MainMenuController& menu = MainMenuController::Instance();
    menu.isRewarding = true;
    // The delay is started on the menu rather than on this panel, which has already been closed by
    // then.
    After(menu, kChainDelay, [&menu] { menu.DisplayMenuPanel(); });
}

}  // namespace game
