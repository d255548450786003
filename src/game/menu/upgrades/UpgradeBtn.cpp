/*
 * Builds one cell of the upgrade list and keeps it in step with the save. OnCreated makes the
 * parts once, then Init decides between the closed crate, the opening animation and the picture.
 * UpgradeTab calls Init again on its buttons after a purchase, so Init has to be repeatable. A tap
 * on an unlocked cell goes out through `selected`, which the tab answers.
 */
#include "game/menu/upgrades/UpgradeBtn.h"

#include "game/config/UpgradeData.h"
#include "game/frame/AudioController.h"
#include "game/menu/levels/ItemMessagePanel.h"
#include "game/widgets/Widgets.h"

namespace game {

void UpgradeBtn::OnCreated() {
    Node& node = GetNode();
    frame = ui::AddBackground(node, "ui/cell");
    picture = ui::AddPicture(node, "", {176, 124});
    picture->GetNode().SetPosition(Vec2{0, 22});
    mysteryBox = ui::AddPicture(node, "menu/levels/crate").GetNode();
    levels = ui::AddRow(node, 0).SetPosition(Vec2{0, -62});
    recommendTag = ui::Pin(ui::AddIcon(node, "icons/chef_hat", 66).GetNode(), anchor::kTopLeft, {26, -22});
    ui::Pulse(*recommendTag, 0.1f);
    ui::MakeTappable(node, [this] { OnSelect(); });
    Init();
}

void UpgradeBtn::Init() {
    const bool isUnlocked = kind.IsUnlocked(id);
    recommendTag->SetActive(isUnlocked && id == kind.RecommendedId());
    if (!isUnlocked) return;
    if (Prefs().GetInt(RevealedKey()) != 0) return ShowPicture();
    // The reveal is recorded only when the animation ends, so an Init that comes in the middle
    // would otherwise run a second one beside the first.
    StopAllRoutines();
    StartRoutine(PlayOpenMysteryBox());
}

void UpgradeBtn::ShowPicture() {
    mysteryBox->SetActive(false);
    picture->SetSprite(kind.Picture(id));
    levels->DestroyChildren();
    for (int i = 0; i < UpgradeData::kTopLevel; ++i) {
        ui::AddIcon(*levels, i < kind.Level(id) ? "icons/star" : "icons/star_empty", 44);
    }
}

Routine UpgradeBtn::PlayOpenMysteryBox() {
    constexpr float kRevealSeconds = 0.7f;
    ui::Sway(*mysteryBox, 9, 0.2f);
    Animate(*mysteryBox).ScaleTo(mysteryBox, 1.25f, kRevealSeconds);
    co_await Seconds(kRevealSeconds);
    ShowPicture();
    ui::PopIn(picture->GetNode());
    ui::BurstSparkles(GetNode().WorldPosition().XY());
    AudioController::PlaySfx("sfx/box_open");
    Prefs().SetInt(RevealedKey(), 1);
}

void UpgradeBtn::OnSelect() {
    if (!kind.IsUnlocked(id)) {
        ui::Wiggle(*mysteryBox);
        return ItemMessagePanel::Show(Localization::Get(kind.lockedMessageKey));
    }
    // The tab's handler takes the gold frame off the previous selection, which may be this same
    // button. The frame is therefore turned gold only afterwards.
    selected.Emit(*this);
    frame->SetSprite("ui/cell_gold");
}

}  // namespace game
