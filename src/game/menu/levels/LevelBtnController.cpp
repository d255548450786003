/*
 * Draws a level's button once from the stored progress and afterwards only switches its focus
 * effects. A tap leads to OnSelectLevel, which turns locked levels away and otherwise tells the
 * list through `selected` before lighting the frame. OnLostFocus is the way back, called by the
 * list when the selection moves.
 */
#include "game/menu/levels/LevelBtnController.h"

#include "game/config/LevelData.h"
#include "game/data/DataController.h"
#include "game/widgets/Widgets.h"

namespace game {

void LevelBtnController::OnCreated() {
    Node& node = GetNode();
    // Its picture lies a pixel and a half low; lifted, it reaches as far above the slot as below.
    focusFrame = ui::AddPicture(node, "menu/levels/focus").GetNode().SetPosition(Vec2{0, 1.5f}).SetActive(false);
    // The current level is also interactable, so it is tested first: with current level 5, level 4
    // is "done", 5 is "current" and 6 is "locked".
    const char* look = isCurrent ? "current" : canInteract ? "done" : "locked";
    ui::AddPicture(node, fmt::format("menu/levels/cake_{}", look)).GetNode().SetPosition(Vec2{0, 14});
    ui::AddLabel(node, index, ui::Outlined(64)).GetNode().SetPosition(Vec2{0, 48});

    GameStore& store = GameStore::For(chapter);
    AddStars(store.GetLevelState(chapter, index));
    // An event level shows the key it has given, an ordinary one the key it has yet to give.
    const bool showsKey = store.IsKeyGranted(chapter, index) == (chapter >= kFirstEventChapter);
    if (canInteract && showsKey) {
        keyShake = ui::Sway(ui::AddIcon(node, "icons/key", 72).GetNode().SetPosition(Vec2{72, 60}), 14, 0.9f);
        keyShake->SetEnabled(false);
    }
    ui::MakeTappable(node, [this] {
        // The pulse comes before the lock check, so locked event levels pulse too.
        if (chapter >= kFirstEventChapter)
            Animate(this, "pulse").ScaleTo(GetNode(), 1.25f, 0.1f).ScaleTo(GetNode(), 1, 0.25f);
        OnSelectLevel();
    });
}

void LevelBtnController::AddStars(int state) {
    Node& row = ui::AddRow(GetNode(), 0).SetPosition(Vec2{0, -62});
    if (!canInteract) {
        ui::AddIcon(row, "icons/lock", 56);
    } else if (state == LevelData::kDifficulties &&
               DataController::Instance().ExtraJobData.IsExtraJob(chapter, index)) {
        ui::AddIcon(row, "icons/gold", 56);
        ui::AddIcon(row, "icons/replay", 48);
    } else if (chapter < kFirstEventChapter) {
        for (int i = 0; i < LevelData::kDifficulties; ++i) {
            ui::AddIcon(row, i < state ? "icons/star" : "icons/star_empty", 56);
        }
    }
}

void LevelBtnController::OnSelectLevel() {
    if (!canInteract) {
        ui::Wiggle(GetNode(), 4);
        return;
    }
    // The list answers by taking the focus from its previous button, which is this one when it is
    // tapped twice. Lighting the frame before the signal would let that answer put it out again.
    selected.Emit(*this);
    focusFrame->SetActive(true);
    if (keyShake) keyShake->SetEnabled(true);
}

void LevelBtnController::OnLostFocus() {
    focusFrame->SetActive(false);
    if (keyShake) keyShake->SetEnabled(false);
}

}  // namespace game
