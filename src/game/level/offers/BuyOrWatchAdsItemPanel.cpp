/*
 * Offers a way to go on after a level is failed, as two cards: a video for the weaker effect, and
 * the item itself for the full one. Using, watching and closing each need Commit to succeed before
 * they act, so one choice can't run into another. Use and a rewarded video meet in Finish, which
 * applies the item to the game and closes the panel; a video left without reward calls Uncommit
 * and leaves the offer open.
 */
#include "game/level/offers/BuyOrWatchAdsItemPanel.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelIcons.h"
#include "game/level/items/StockBadge.h"
#include "game/level/offers/EndGameItemPanel.h"
#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/level/offers/OfferLayout.h"

namespace game {
namespace {

using Strength = ContinueItem::Strength;

constexpr const char* adsName = "itemReward";
constexpr Vec2 kButtonSize{320, 112};

/// How near the player came: the reason to go on.
void AddProgress(Node& column) {
    const GameController& game = CurrentGame();
    ui::AddProgressBar(column, {.size = {620, 60}, .icon = ObjectiveSprite(game.levelData.ObjectiveType())})
        .SetProgress(game.ObjectiveGain(), game.levelData.Objective());
}

}  // namespace

void BuyOrWatchAdsItemPanel::Build() {
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = item.Reason(), .size = {980, 0}, .onClose = [this] { OnClickClose(); }});
    AddProgress(frame.Content());
    Node& choices = ui::AddRow(frame.Content(), 36);
    ui::AddVideoButton(
        AddChoice(choices, Strength::Video), "Watch", Loc("common.free"), [this] { OnClickWatchAds(); }, kButtonSize);

    Node& full = AddChoice(choices, Strength::Full);
    const DataController& data = *DataController::instance;
    // The stock is read once, while building: the full card gets either a Use button with a badge
    // or a Buy button with the price.
    if (data.GetItemQuantity(item.id) > 0) {
        // The badge finds its place by the name that AddChoice gives the picture box, so the two
        // names must stay the same.
        StockBadge::AddTo(*full.FindChild("Picture"), item.id, false);
        ui::AddButton(full, "Use", Loc("common.use"), [this] { UseItem(); }, {.size = kButtonSize});
    } else {
        const int price = data.GetItemUnitPrice(item.id);
        ui::AddPriceButton(
            full, "Buy", "icons/ruby", price, [this] { OnClickBuyAndUseItem(); }, kButtonSize);
    }
    AddRubyCounter(Body(), GamePlayBuyRuby::Spawn);
}

// Builds a card without its button, which Build adds below. The full item gets the gold card, rays
// and a larger picture.
Node& BuyOrWatchAdsItemPanel::AddChoice(Node& row, Strength strength) const {
    const bool isFull = strength == Strength::Full;
    Node& card = ui::AddCardColumn(row, {400, 0}, isFull ? "ui/card_gold" : "ui/card");
    Node& picture = ui::AddBox(card, {200, 200}, "Picture");
    if (isFull) ui::AddRays(picture, 330);
    ui::AddIcon(picture, ItemLook(item.id).Icon(), isFull ? 190 : 150);
    ui::AddLabel(card, item.Effect(strength), ui::Plain(44), {340, 64});
    return card;
}

void BuyOrWatchAdsItemPanel::OnOpened() {
    CurrentGame().isShowAds = true;
    const bool hasVideo = AdsController::IsRewardVideoAdsReady() && AdsController::CanShowAds(adsName);
    // The video is logged as shown if one can play and no offer has been finished through Finish
    // before.
    if (hasVideo && !CurrentGame().itemPanel->hasWatchAds) FirebaseTrackings::LogEventAds("ads_show", adsName);
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
    // Asked before paying, because the Commit in UseItem comes after the purchase.
    if (IsBusy()) return;
    const int price = DataController::instance->GetItemUnitPrice(item.id);
    // The bought item goes into stock and UseItem takes it out again. If the purchase fails, the
    // ruby panel opens over this one, which stays uncommitted and can be tapped again.
    BuyItems(item.id, 1, price, "buy_or_watchads_item_panel") ? UseItem() : GamePlayBuyRuby::Spawn();
}

// Commit comes before spending, so a second tap doesn't cost a second item.
void BuyOrWatchAdsItemPanel::UseItem() {
    if (!Commit()) return;
    SpendItem(item.id, "free_boost");
    Finish(Strength::Full);
}

// The panel stays committed while the video runs, which keeps the other choices from acting until
// OnCloseAds.
void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
    if (Commit())
        AdsController::ShowVideoReward(
            *this, [this] { OnEarnReward(); }, [this] { OnCloseAds(); });
}

// Just logs and remembers the reward. The item is applied in OnCloseAds, so the level doesn't go
// on behind the video.
void BuyOrWatchAdsItemPanel::OnEarnReward() {
    ORVController::AdsLogReward(DataController::instance->GetMaxPassedLevelToInt(), adsName);
    FirebaseTrackings::LogEventAds("ads_viewed", adsName);
    FirebaseTrackings::LogEventAction("free_boost", "received", 1);
    isWatchedAds = true;
}

void BuyOrWatchAdsItemPanel::OnCloseAds() {
    isWatchedAds ? Finish(Strength::Video) : Uncommit();
}

// Callers have committed already. It runs for the full item as well as for the video, so
// hasWatchAds is set here even if no video was seen.
void BuyOrWatchAdsItemPanel::Finish(Strength strength) {
    CurrentGame().itemPanel->hasWatchAds = true;
    AdsController::OnWatchAdsCompleted(adsName);
    item.Apply(strength);
    Close();
}

// Hiding the panel comes here too, and Commit keeps the game from being told of the cancel after
// another choice is under way.
void BuyOrWatchAdsItemPanel::OnClickClose() {
    if (!Commit()) return;
    CurrentGame().OnPlayerCancelItemPanel();
    Close();
}

}  // namespace game
