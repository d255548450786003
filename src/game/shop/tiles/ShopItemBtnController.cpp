/*
 * Sells one booster on a tile: AddTo builds it, OnEnabled fits it to the save, and OnClickBuy
 * pays, grants and saves at once, with the flying icons to follow. Balance, unlocks and quantities
 * come from DataController; the tile adds the number of props still in the air. The owned count
 * therefore trails the save until the last prop lands.
 */
#include "game/shop/tiles/ShopItemBtnController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/Ledger.h"
#include "game/menu/levels/ItemMessagePanel.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/Tile.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {
namespace {

constexpr int kQuantity = 3;
constexpr const char* kSource = "shop_boost";

}  // namespace

void ShopItemBtnController::AddTo(Node& grid, int itemId, bool canClaimFree) {
    const ItemLook look(itemId);
    const Tile tile = AddTile(grid, fmt::format("Item{}", itemId));
    // Added while inactive, so OnEnabled cannot run before the icon, lock, count and button below
    // are set.
    auto& self = tile.node.SetActive(false).Add<ShopItemBtnController>(itemId, canClaimFree);
    ui::RewardCell& cell = ui::AddRewardCell(tile.picture, itemId, kQuantity, 220).HideFrame();
    self.itemIcon = cell.Picture();
    self.lock = ui::Pin(ui::AddIcon(tile.picture, "icons/lock", 84).GetNode(), anchor::kRight, {-40, -10});
    const auto& info = ui::AddRoundButton(
        tile.node, "Info", "icons/info", [&self] { self.OnClickInfo(); }, ui::Hue::Blue, ui::kSmallRoundSize);
    ui::Pin(info.GetNode(), anchor::kTopLeft, {56, -56});
    ui::AddLabel(tile.column, look.Name(), ui::Plain(36), {250, 84});
    self.itemCount = ui::AddLabel(tile.column, {}, ui::kNote, {250, 40});
    self.buyBtn = ui::AddPriceButton(
        tile.column, "Buy", "icons/ruby", 0, [&self] { self.OnClickBuy(); }, kTileButtonSize);
    tile.node.SetActive(true);
}

void ShopItemBtnController::OnEnabled() {
    const bool isUnlocked = DataController::Instance().IsItemUnlocked(itemId);
    ShowQuantity();
    ShowPrice();
    buyBtn->SetInteractable(isUnlocked);
    lock->SetActive(!isUnlocked);
    itemIcon->GetNode().SetScale(isUnlocked ? 1 : 0.8f).SetAlpha(isUnlocked ? 1 : 0.5f);
    if (IsFree()) ShowTutorialIfDue();
}

// Free means allowed on this tile, unlocked and not claimed yet, so the first claim ends it.
bool ShopItemBtnController::IsFree() const {
    const DataController& data = DataController::Instance();
    return canClaimFree && data.IsItemUnlocked(itemId) && !data.HasClaimFree(itemId);
}

void ShopItemBtnController::ShowPrice() {
    if (IsFree()) {
        buyBtn->SetIcon({}).SetLabel(Loc("common.free"));
    } else {
        buyBtn->SetIcon("icons/ruby").SetLabel(DataController::Instance().GetItemCost(itemId));
    }
}

// Owning 4 and buying 3 puts 7 in the save, but with 3 in flight the tile still shows 4, then 5, 6
// and 7 as they land.
void ShopItemBtnController::ShowQuantity() {
    itemCount->SetText(Loc("shop.owned", DataController::Instance().GetItemQuantity(itemId) - propsInFlight));
}

void ShopItemBtnController::ShowTutorialIfDue() {
    const auto& level = LevelDataController::Instance().currentLevel;
    const ItemData::UnlockCondition unlock = DataController::Instance().GetItemDataById(itemId)->GetUnlockCondition();
    // The tutorial appears just in the level that unlocks the booster: with no current level, or
    // another chapter or id, nothing is spawned.
    if (!level || level->chapter != unlock.chapter || level->id != unlock.level) return;
    FreeItemTutorialPanel::Spawn(itemId, buyBtn->GetNode(), [this] { OnClickBuy(); });
}

void ShopItemBtnController::OnClickInfo() const {
    const DataController& data = DataController::Instance();
    if (!data.IsItemUnlocked(itemId)) return void(ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId)));
    ui::ShowTooltip(itemIcon->GetNode(), ItemLook(itemId).Description());
}

void ShopItemBtnController::OnClickBuy() {
    PlayPress();
    DataController& data = DataController::Instance();
    // IsFree is asked before ClaimFree changes its answer; the resulting cost then serves the
    // whole purchase.
    const int cost = IsFree() ? 0 : data.GetItemCost(itemId);
    // Too few rubies lead to the ruby panel, before anything is charged, granted or logged.
    if (data.Ruby() < cost) return GetNode().GetInParents<ShopController>()->OnClickRubyPanel();

    FirebaseTrackings::LogEventAction(kSource, "buy", itemId);
    data.SetRuby(data.Ruby() - cost);
    LogSpent("ruby", kSource, cost);
    if (cost == 0) data.ClaimFree(itemId);
    data.AddItem(itemId, kQuantity);
    LogEarned(data.GetItemName(itemId), kSource, kQuantity);
    data.SaveData(true);
    FirebaseTrackings::LogEventSpend(cost, "ruby", "buy_item");

    AudioController::PlaySfx("sfx/purchase");
    // Follows ClaimFree, so a free offer just used gives way to the ruby price.
    ShowPrice();
    // Grows by as many as FlyItems launches, since each arrival takes one off; a mismatch would
    // leave the count wrong.
    propsInFlight += kQuantity;
    // The callback holds a Ref and tests it, because the tile may be gone before a prop arrives.
    FlyItems(GetNode(), ItemLook(itemId).Icon(), kQuantity, itemIcon->GetNode(),
             [self = Ref<ShopItemBtnController>(this)] {
                 if (self) self->OnPropArrived();
             });
}

void ShopItemBtnController::PlayPress() {
    Node& tile = GetNode();
    Animate(this, "press")
        .RealTime()
        .ScaleTo(tile, 0.85f, 0.03f, Ease::QuintOut)
        .ScaleTo(tile, 1, 0.1f, Ease::QuintInOut);
}

void ShopItemBtnController::OnPropArrived() {
    --propsInFlight;
    ShowQuantity();
    PopIcon(itemIcon->GetNode());
    AudioController::PlaySfx("sfx/tick");
}

}  // namespace game
