/*
 * Shows one booster and lets the player choose it for the next level. The choice lives in
 * LevelDataController and the stock in DataController; Display reads both afresh ten times a
 * second, so changes made elsewhere show up too. A tap drops, chooses or leads to the shop, and
 * the tutorials for buying and equipping end in that same tap.
 */
#include "game/menu/levels/ItemBtnController.h"

#include "engine/input/Input.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/hooks/ShopHooks.h"
#include "game/menu/hooks/TutorialHooks.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/ItemMessagePanel.h"
#include "game/widgets/Widgets.h"

namespace game {

ItemBtnController& ItemBtnController::AddTo(Node& parent, int itemId) {
    // Kept inactive until Build is done: enabling it starts KeepDisplayed, and Display uses the
    // parts that Build makes.
    Node& node = ui::AddBox(parent, {136, 136}, fmt::format("Booster{}", itemId)).SetActive(false);
    auto& button = node.Add<ItemBtnController>(itemId);
    button.Build();
    node.SetActive(true);
    return button;
}

void ItemBtnController::Build() {
    Node& node = GetNode();
    cell = ui::AddBackground(node, "ui/cell");
    boosterImage = ui::AddIcon(node, ItemLook(itemId).Icon(), 104);
    lock = ui::AddIcon(node, "icons/lock", 64).GetNode();
    const Vec2 corner{-14, 16};
    tick = ui::Pin(ui::AddIcon(node, "icons/tick", 64).GetNode(), anchor::kBottomRight, corner);
    countBadge = ui::AddIcon(node, "ui/round_teal", 62);
    itemCount = ui::AddLabel(ui::Pin(countBadge->GetNode(), anchor::kBottomRight, corner), {}, ui::kCaption, {54, 50});
    recommendTag = ui::Pin(ui::AddIcon(node, "icons/chef_hat", 58).GetNode(), anchor::kTopLeft, {12, -8});
    ui::Pulse(*recommendTag, 0.1f);
    ui::MakeTappable(node, [this] { OnClick(); });
}

Routine ItemBtnController::KeepDisplayed() {
    while (true) {
        Display();
        // Real time, so the button keeps up even when game time is slowed or stopped.
        co_await RealSeconds(0.1f);
    }
}

void ItemBtnController::Display() {
    const LevelDataController& levels = LevelDataController::Instance();
    const bool isUnlocked = DataController::Instance().IsItemUnlocked(itemId);
    const bool isChosen = levels.CheckItemActive(itemId);
    const int owned = DataController::Instance().GetItemQuantity(itemId);
    cell->SetSprite(!isUnlocked ? "ui/cell_grey" : isChosen ? "ui/cell_green" : "ui/cell");
    boosterImage->GetNode().SetAlpha(isUnlocked ? 1 : 0.35f);
    lock->SetActive(!isUnlocked);
    tick->SetActive(isChosen);
    // The badge shares its corner with the tick, so it hides once the booster is chosen. It is
    // teal with the number owned, or green with a plus when there are none.
    countBadge->SetSprite(owned > 0 ? "ui/round_teal" : "ui/round_green").GetNode().SetActive(isUnlocked && !isChosen);
    itemCount->SetText(owned > 0 ? std::to_string(owned) : "+");
    // The recommendation is asked for only when a level is selected.
    recommendTag->SetActive(isUnlocked && levels.currentLevel && levels.GetRecommendItemId() == itemId);
}

void ItemBtnController::OnClick() {
    const DataController& data = DataController::Instance();
    LevelDataController& levels = LevelDataController::Instance();
    if (!data.IsItemUnlocked(itemId)) return ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId));

    if (levels.CheckItemActive(itemId)) {
        // Dropping comes before the look at the stock, so a chosen booster can be dropped whatever
        // number is owned.
        levels.RemoveItem(itemId);
    } else if (data.GetItemQuantity(itemId) > 0) {
        levels.AddItem(itemId);
    } else {
        // The button may be gone by the time the shop calls back. After a purchase the stock is
        // above zero, so the equipping tutorial may now be due.
        ShopHooks::OpenBoosterShop([button = Ref<ItemBtnController>(this)] {
            if (button) button->ShowTutorialIfDue();
        });
    }
    Display();
    changed.Emit();
}

// A choice holds for one selected level and is dropped when the selection changes.
void ItemBtnController::OnSelectLevelChange() {
    LevelDataController::Instance().RemoveItem(itemId);
    Display();
}

void ItemBtnController::ShowHelperHandTutorial() {
    if (recommendTag->IsActiveInHierarchy()) DetailPanelController::detailPanelController->PointAt(GetNode());
}

void ItemBtnController::ShowTutorialIfDue() {
    DataController& data = DataController::Instance();
    if (!data.IsItemUnlocked(itemId) || !GetNode().IsActiveInHierarchy()) return;
    const bool isEquip = data.GetItemQuantity(itemId) > 0;
    // Older versions kept this in the preferences.
    if (Prefs().GetInt(fmt::format("item_{}_tut{}", isEquip ? "equip" : "buy", itemId)) == 1) {
        // Carries the old mark over, so that the check below finds the tutorial done.
        data.CompleteTutorial(TutorialId(isEquip));
    }
    if (!data.HasCompletedTutorial(TutorialId(isEquip))) ShowTutorial(isEquip);
}

void ItemBtnController::ShowTutorial(bool isEquip) {
    FirebaseTrackings::LogEvent("tut_boost_level_select", {{isEquip ? "equip" : "buy", itemId}});
    // Marked before it is shown, so a tutorial left halfway doesn't come back.
    DataController::Instance().CompleteTutorial(TutorialId(isEquip));
    TutorialHooks::ShowBooster(GetNode(), isEquip, [button = Ref<ItemBtnController>(this)] {
        // With stock in hand this tap chooses the booster; without, it opens the shop.
        if (button) button->OnClick();
    });
}

}  // namespace game
