/*
 * Spins through random boosters once the panel is open, settles on one that isn't chosen yet, adds
 * it to the player's stock and to the level, and presses Play on the level list.
 */
#include "game/menu/levels/FreeBoostPanelController.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/Ledger.h"
#include "game/widgets/Widgets.h"

namespace game {

void FreeBoostPanelController::Build() {
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = Loc("levels.free_booster"), .size = {700, 0}, .ribbon = ui::Hue::Gold});
    iconImage = ui::AddShowcase(frame.Content(), "icons/gift", 300);
    itemName = ui::AddLabel(frame.Content(), {}, ui::kHeading, {560, 64});
}

void FreeBoostPanelController::ShowDraw(int itemId) {
    iconImage->SetSprite(ItemLook(itemId).Icon());
    itemName->SetText(ItemLook(itemId).Name());
    AudioController::PlaySfx("sfx/spin_tick");
}

Routine FreeBoostPanelController::RandomIcon() {
    constexpr int kLeastDraws = 17;
    LevelDataController& levels = LevelDataController::Instance();
    int itemId = 0;
    // It is only offered while some booster is not chosen.
    for (int draws = 0; draws < kLeastDraws || levels.CheckItemActive(itemId); ++draws) {
        ShowDraw(itemId = Random::Pick(ItemBtnController::kBoosters));
        co_await Seconds(0.15f);
    }
    AudioController::PlaySfx("sfx/booster");
    ui::Punch(iconImage->GetNode(), 1.4f);
    co_await Seconds(0.5f);

    DataController& data = DataController::Instance();
    // The booster goes into stock, is chosen and is marked as free before OnClickPlay, so that the
    // level starts with it.
    data.AddItem(itemId, 1);
    LogEarned(data.GetItemName(itemId), "free_boost_panel", 1);
    levels.AddItem(itemId);
    levels.AddFreeItem(itemId);
    levelSelector->OnClickPlay();
    Close();
}

}  // namespace game
