/*
 * Shows the result of a lost level and handles the two ways out, replay and leaving. Both pass
 * through Commit and then OnLeaving; a replay must also be paid for before the scene is loaded
 * again. Derived panels can change the scene, the ad rule and the bookkeeping through the virtual
 * methods, while the payment stays the same for all.
 */
#include "game/level/panels/LosePanelController.h"

#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/SceneController.h"
#include "game/level/GameController.h"
#include "game/level/LevelIcons.h"
#include "game/level/panels/HarvestGauge.h"
#include "game/level/panels/Mascot.h"
#include "game/menu/energy/EnergyPanelController.h"

namespace game {

void LosePanelController::Build() {
    const LevelData& level = CurrentGame().levelData;
    Mascot::AddBesideFrame(Body()).Perform("start_lose", "idle_lose");
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("lose.title"), .size = {900, 0}, .ribbon = ui::Hue::Blue});
    frame.GetNode().SetPosition(Mascot::kFramePlace);
    Node& content = frame.Content();
    ui::AddBox(content, {1, 1});
    ui::AddProgressBar(content, {.size = {620, 76}, .icon = ObjectiveSprite(level.ObjectiveType())})
        .SetProgress(objectiveGain, level.Objective());
    if (isConditionViolate) {
        Node& row = ui::AddCardRow(content).SetName("Violation");
        ui::AddIcon(row, ConditionSprite(level.ConditionType()), 104);
        ui::AddLabel(row, Loc(ViolationKey(level.ConditionType())), ui::Plain(44, ui::kRuby));
    }
    ui::AddLabel(content, Loc("lose.hint"));
    // The 0 is a placeholder: ShowLoss makes the gauge set its own drops when it starts.
    if (LiveEventTally::IsHarvestAtStake(level)) HarvestGauge::AddTo(content, 0).ShowLoss();
    AddButtons(frame.Footer(), "common.upgrade", "icons/upgrade");
}

// Shared with derived panels, which choose the text and icon of the leaving button; its action
// remains OnClickUpgrade.
void LosePanelController::AddButtons(Node& footer, const char* leaveKey, const char* leaveIcon) {
    constexpr Vec2 kSize{360, 112};
    ui::AddButton(footer, "Upgrade", Loc(leaveKey), [this] { OnClickUpgrade(); }, {ui::Hue::Teal, leaveIcon, kSize});
    const char* price = DataController::instance->IsUnlimitedEnergy() ? "icons/energy_unlimited" : "icons/energy";
    ui::AddButton(footer, "Replay", Loc("lose.replay"), [this] { OnClickReplay(); }, {ui::Hue::Green, price, kSize});
}

void LosePanelController::OnClickReplay() {
    if (!Commit()) return;
    OnLeaving();
    if (!PayEnergy()) {
        // Nothing was paid, so the commit is taken back and the buttons work again once the player
        // has dealt with the energy panel.
        Uncommit();
        EnergyPanelController::Spawn();
        return;
    }
    // The scene name is copied into the action now, so the action needs nothing from this panel
    // when it runs after the ad.
    const Action reload = [scene = ReplayScene()] {
        SceneController::instance->LoadScene(scene, true);
        Time::SetScale(1);
    };
    LeaveAfterAd(WantsAdBeforeReplay(), reload, false);
}

// Unlimited energy passes without a deduction or a log entry. Otherwise one unit is taken: 1
// becomes 0 and the replay goes ahead, while 0 refuses and changes nothing.
bool LosePanelController::PayEnergy() const {
    DataController& data = *DataController::instance;
    if (data.IsUnlimitedEnergy()) return true;
    if (data.Energy() <= 0) return false;
    data.SetEnergy(data.Energy() - 1);
    ORVController::LogResourceSpend(data.GetMaxPassedLevelToInt(), "energy", placement, 1);
    return true;
}

// The back key ends here too, through OnHide, so hiding the panel counts as leaving for the menu.
void LosePanelController::OnClickUpgrade() {
    if (!Commit()) return;
    DataController::instance->posiAdsShow = "LosePanel";
    OnLeaving();
    GoToMenu();
}

std::string LosePanelController::ReplayScene() const {
    return GetNode().SceneRoot().Name();
}

// Counts the loss for the live events. EventLosePanel overrides this with an empty body, so its
// levels are left out.
void LosePanelController::OnLeaving() const {
    LiveEventTally::CheckCountLevelLose(CurrentGame().levelData);
}

}  // namespace game
