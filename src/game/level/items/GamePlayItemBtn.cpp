/*
 * Shows a booster cell on the pause page and turns taps into choices that it hands to the pause
 * panel. Two flags drive it: activeFromMenu, read from the level data when the cell is enabled,
 * and isActive, toggled by taps. Both feed UpdateDisplay, which derives the whole look again after
 * a change.
 */
#include "game/level/items/GamePlayItemBtn.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/items/StockBadge.h"
#include "game/level/panels/PausePanelController.h"
#include "game/menu/levels/ItemMessagePanel.h"
#include "game/widgets/Widgets.h"

namespace game {

GamePlayItemBtn::GamePlayItemBtn(int itemId, PausePanelController& pausePanel)
    : itemId(itemId), pausePanel(pausePanel) {}

void GamePlayItemBtn::OnCreated() {
    Node& node = GetNode();
    cell = ui::AddBackground(node, "ui/cell");
    boosterImage = ui::AddIcon(node, ItemLook(itemId).Icon(), 124);
    lock = ui::AddIcon(node, "icons/lock", 76).GetNode();
    tick = ui::Pin(ui::AddIcon(node, "icons/tick", 76).GetNode(), anchor::kBottomRight, {-18, 20}).SetName("Tick");
    stock = StockBadge::AddTo(node, itemId, true).GetNode();
    recommendTag = ui::Pin(ui::AddTag(node, Loc("pause.recommended")).node, anchor::kTop).SetName("Recommended");
    ui::MakeTappable(node, [this] { OnClick(); });
}

// Runs at each enabling, so a visit begins with no choice of its own. Clearing isActive here does
// not call RemoveItem on the panel.
void GamePlayItemBtn::OnEnabled() {
    activeFromMenu = LevelDataController::instance->CheckItemActive(itemId);
    isActive = false;
    UpdateDisplay();
}

// The order of the tests matters: a booster in force ignores taps, a locked one explains itself
// before its stock is looked at, and an empty stock leads to the purchase panel. Choosing spends
// nothing here; it only adds the item to the panel or removes it.
void GamePlayItemBtn::OnClick() {
    if (activeFromMenu) return;
    const DataController& data = *DataController::instance;
    if (!data.IsItemUnlocked(itemId)) return ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId));
    if (data.GetItemQuantity(itemId) <= 0) return pausePanel->OnClickOpenBuyItemPanel(itemId);
    isActive = !isActive;
    isActive ? pausePanel->AddItem(itemId) : pausePanel->RemoveItem(itemId);
    if (isActive) AudioController::PlaySfx("sfx/booster");
    UpdateDisplay();
}

void GamePlayItemBtn::UpdateDisplay() {
    const bool isOn = isActive || activeFromMenu;
    const bool isUnlocked = DataController::instance->IsItemUnlocked(itemId);
    cell->SetSprite(!isUnlocked ? "ui/cell_grey" : isOn ? "ui/cell_green" : "ui/cell");
    boosterImage->GetNode().SetAlpha(isUnlocked ? 1 : 0.35f);
    lock->SetActive(!isUnlocked);
    // Tick and stock badge share the bottom right corner, so their conditions exclude each other.
    tick->SetActive(isUnlocked && isOn);
    stock->SetActive(isUnlocked && !isOn);
    // The tag stays while the item is chosen on this visit and goes once it is in force.
    recommendTag->SetActive(isUnlocked && !activeFromMenu &&
                            LevelDataController::instance->GetRecommendItemId() == itemId);
}

}  // namespace game
