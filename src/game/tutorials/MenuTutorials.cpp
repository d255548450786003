/*
 * Builds the menu's pointers, each a short list of MenuPointer steps whose actions do what the
 * real control would do. The targets are nodes or lookups on the level detail panel, except for
 * the free item, which is in the shop. The two machine lessons share TeachUpgrade, and the
 * toaster's can start the plate's once its upgrade is bought. Most spawners reach the panel
 * through Detail or Levels, so that panel must exist when they run.
 */
#include "game/tutorials/MenuTutorials.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/KeyBoxBtnController.h"
#include "game/menu/levels/LevelBtnController.h"
#include "game/menu/levels/LevelDetail.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/upgrades/UpgradeBtn.h"
#include "game/menu/upgrades/UpgradeTab.h"
#include "game/tutorials/MenuPointer.h"

namespace game {
namespace {

constexpr UIType kDetailPanel = UIType::SelectLevelPanel;
/// Long enough for a panel to finish popping in.
constexpr float kSettle = 0.5f;
constexpr float kNextStep = 0.1f;

DetailPanelController& Detail() {
    return *DetailPanelController::detailPanelController;
}

LevelSelectorController& Levels() {
    return *Detail().levelSelectorController;
}

// Serves as a step's target, so the choice between the two buttons is made afresh at each look;
// the fallback is taken while the normal button is hidden.
const Node* PlayButton() {
    const Node* play = Levels().Detail().playBtn.Get();
    return play->IsActiveInHierarchy() ? play : FindNode("PlayWithBooster");
}

// The price is looked up by machineId while the machine is selected by its place in the tab, so
// both must mean the same machine.
struct MachineLesson {
    const char* name;
    int machineId;
    // Index into the tab's buttons; at() throws when the tab has fewer.
    size_t button;
    float delay;
    const char* textKey;
};

/// Points at a machine of the open tab and then at the upgrade button, which buys its next level.
void TeachUpgrade(const MachineLesson& lesson, Node& upgradeBtn, Action then) {
    const Ref<UpgradeTab> tab = upgradeBtn.GetInParents<UpgradeTab>();
    const Ref<UpgradeBtn> machine = tab->buttons.at(lesson.button);
    // Runs on the second tap. ApplyUpgrade takes no machine id, so the first step has to select
    // the machine before this.
    const auto upgrade = [tab, id = lesson.machineId, then = std::move(then)] {
        DataController& data = DataController::Instance();
        const int price = data.GetMachineUpgradeCost(id);
        // With too little gold nothing is bought or logged, and the follow-up lesson does not
        // start either. With a price of 100, 100 gold is enough and leaves 0.
        if (data.Gold() < price) return;
        FirebaseTrackings::LogEvent("tut_tool_upgrade", {{std::to_string(id), 1}});
        data.SetGold(data.Gold() - price);
        tab->ApplyUpgrade();
        if (then) then();
    };
    // The first words are about the machine's figures, on the card beside the list.
    const Node* figures = tab->GetNode().FindChild("Detail");
    // Without a figures card the keepClear function stays empty, which MenuPointer takes as
    // nothing to keep clear of.
    MenuPointer::Show(
        lesson.name, kDetailPanel,
        {{lesson.delay, lesson.textKey, MenuPointer::At(machine->GetNode()), [machine] { machine->OnSelect(); },
          figures ? MenuPointer::At(*figures) : MenuPointer::Target{}},
         {kNextStep, "tut.upgrade", MenuPointer::At(upgradeBtn), upgrade}});
}

}  // namespace

void PlayBtnTutorialPanel::Spawn() {
    const auto play = [] {
        FirebaseTrackings::LogEvent("tut_playbtn_click");
        Levels().OnClickPlay();
        ORVController::FunnelLog("Level 1&2", 7, "Play_level_2");
    };
    // The four-second delay applies before the first look at the button; if neither play button
    // shows by then, the pointer gives up.
    MenuPointer::Show("PlayBtnTutorial", kDetailPanel, {{4, "tut.play", PlayButton, play}});
}

void Level6_2TutorialPanel::Spawn() {
    constexpr int kLevel = 6;
    // Null when the level has no button, which makes the pointer end without showing a hint.
    const auto levelButton = []() -> const Node* {
        const LevelBtnController* button = Levels().GetLevelBtn(kLevel);
        return button ? &button->GetNode() : nullptr;
    };
    const auto play = [] {
        Levels().OnClickPlay();
        FirebaseTrackings::LogEvent("tutorial_complete");
    };
    // The first tap selects the level, and only then does the second step look up the play button,
    // so it points at the one that shows for the selected level.
    MenuPointer::Show("Level6_2Tutorial", kDetailPanel,
                      {{1, "tut.replay", levelButton, [] { Levels().SelectLevel(kLevel); }},
                       {kNextStep, "tut.play", PlayButton, play}});
}

void MysteryBoxTutorialPanel::Spawn(Node& keyBox) {
    const auto open = [] {
        FirebaseTrackings::LogEvent("tut_mystery_key_box");
        Ref<KeyBoxBtnController>(Find<KeyBoxBtnController>())->OnClickBox();
    };
    MenuPointer::Show("MysteryBoxTutorial", kDetailPanel, {{kSettle, "tut.key_box", MenuPointer::At(keyBox), open}});
}

// The caller's callback is the whole action of the tap; isEquip changes only the words.
void ItemSelectTutorialPanel::Spawn(Node& button, bool isEquip, Action onClickCallback) {
    MenuPointer::Show(
        "ItemSelectTutorial", kDetailPanel,
        {{1, isEquip ? "tut.booster_equip" : "tut.booster_get", MenuPointer::At(button), std::move(onClickCallback)}});
}

void FreeItemTutorialPanel::Spawn(int itemId, Node& button, Action onClickCallback) {
    // The purchase callback runs first and the free claim is recorded after it. Both wait for the
    // tap, so a pointer that gives up leaves the free item unclaimed.
    const auto take = [itemId, buy = std::move(onClickCallback)] {
        buy();
        DataController::Instance().ClaimFree(itemId);
    };
    MenuPointer::Show("FreeItemTutorial", UIType::ShopPanel,
                      {{kSettle, "tut.free_item", MenuPointer::At(button), take}});
}

void ToolPanelTutorial::Spawn() {
    const Node& tab = Detail().TabButton(DetailPanelController::kMachineTab);
    MenuPointer::Show("ToolPanelTutorial", kDetailPanel,
                      {{0.75f, "tut.tools", MenuPointer::At(tab), [] { Detail().OnClickMachineUpgrade(); }}});
}

void BreadMachineUpgradeTutorial::Spawn(Node& upgradeBtn, bool canSpawnPlateTut) {
    // The button is held by Ref because the follow-up runs long after this call has returned.
    // MenuPointer has already let go of the menu by then, so the plate lesson can take hold of it.
    TeachUpgrade({"BreadMachineUpgradeTutorial", 110, 0, kSettle, "tut.toaster"}, upgradeBtn,
                 [canSpawnPlateTut, button = Ref<Node>(upgradeBtn)] {
                     if (canSpawnPlateTut) PlateUpgradeTutorial::Spawn(*button);
                 });
}

void PlateUpgradeTutorial::Spawn(Node& upgradeBtn) {
    TeachUpgrade({"PlateUpgradeTutorial", 100, 1, 1, "tut.plate"}, upgradeBtn, {});
}

}  // namespace game
