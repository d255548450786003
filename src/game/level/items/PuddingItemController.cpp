/*
 * Runs the pudding button: a tap uses a pudding from stock or, with none left, stops time and
 * opens the purchase panel. Both ways lead to UsePudding, which spends one, switches the effect on
 * for the customer factory and the game, waits ten real seconds and switches it off. canInteract
 * blocks further taps in between.
 */
#include "game/level/items/PuddingItemController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/items/StockBadge.h"
#include "game/level/offers/GamePlayBuyItemPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kItem = ItemType::Pudding;

bool HasStock() {
    return DataController::instance->GetItemQuantity(kItem) > 0;
}

/// From the lesson that introduces the pudding on.
bool IsOffered(const LevelData& level) {
    DataController& data = *DataController::instance;
    if (!data.IsItemUnlocked(kItem)) return false;
    // Being unlocked is not enough; one of these must hold too. If the unlock is chapter 2, level
    // 5, then level 6 of that chapter and level 1 of chapter 3 both pass, and level 5 itself
    // passes in a lesson or once its state is above zero.
    const auto unlock = data.GetItemDataById(kItem)->GetUnlockCondition();
    return CurrentGame().isTut || data.GetLevelState(unlock.chapter, unlock.level) > 0 ||
           level.chapter > unlock.chapter || level.id > unlock.level || data.HasClaimFree(kItem);
}

}  // namespace

void PuddingItemController::OnCreated() {
    Node& node = GetNode().SetSize({128, 128}).SetPosition(Vec2{-882, -464});
    node.AddChild("Dish").Add<Image>("level/play/item_dish");
    timeRing = node.AddChild("Time")
                   .Add<Image>("level/play/item_ring")
                   .SetFill(Image::Fill::CounterClockwise)
                   .SetFillAmount(0);
    ui::AddIcon(node, ItemLook(kItem).Icon(), 92);
    stock = StockBadge::AddTo(node, kItem, true).GetNode();
    ui::MakeTappable(node, [this] { OnClickPudding(); });
    // Whether the button shows is decided once, when it is created.
    node.SetActive(IsOffered(CurrentGame().levelData));
}

void PuddingItemController::OnClickPudding() {
    if (!canInteract || !DataController::instance->IsItemUnlocked(kItem)) return;
    if (HasStock()) {
        StartRoutine(UsePudding());
        FirebaseTrackings::LogEvent("use_pudding");
    } else {
        // Time stands still while the panel is open, and OnReturnFromBuyPanel, called on its
        // closing, sets it going again.
        Time::SetScale(0);
        GamePlayBuyItemPanelController::Spawn(kItem).closed.Connect(this, [this] { OnReturnFromBuyPanel(); });
    }
}

void PuddingItemController::OnReturnFromBuyPanel() {
    Time::SetScale(1);
    // A pudding in stock now is used straight away, without another tap. If nothing was bought,
    // play just goes on.
    if (HasStock()) StartRoutine(UsePudding());
}

Routine PuddingItemController::UsePudding() {
    SpendItem(kItem, "pudding_item");
    CustomerFactory::instance->OnPuddingActive();
    CurrentGame().isPuddingActive = true;
    // A second pudding during the effect would have its freeze ended early by the first one's
    // wait.
    canInteract = false;
    stock->SetActive(false);
    AudioController::PlaySfx("sfx/freeze");
    // Ring and wait both use real time and the same length, so the ring is empty when the effect
    // ends. After 4 of the 10 seconds it stands at 0.6.
    Animate(this).RealTime().Run(itemDurationEffect, Ease::Linear, [this](float t) { timeRing->SetFillAmount(1 - t); });

    co_await RealSeconds(itemDurationEffect);
    canInteract = true;
    stock->SetActive(true);
    CustomerFactory::instance->OnPuddingDeactive();
    CurrentGame().isPuddingActive = false;
}

}  // namespace game
