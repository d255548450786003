/*
 * Sells the gold side of a pass. The panel shows sample gold rewards and a button; a tap closes
 * the panel and hands the pass's offer to TakeOffer, whose callback stores the flag that
 * Pass::HasGoldPass reads.
 */
#include "game/events/pass/GoldPassPanelController.h"

#include "game/config/ItemType.h"
#include "game/events/pass/PassController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"
#include "game/shop/ShopController.h"

namespace game {

namespace {

constexpr int kRubyTab = 3;

}  // namespace

void GoldPassPanelController::OpenFromShop(const Pass& pass) {
    auto& offer = OpenPanel<GoldPassPanelController>("GoldPassPanel", pass, true);
    offer.closed.Connect(offer, [] {
        // Without a main menu instance the shop tab isn't opened.
        if (MainMenuController::instance) ShopController::OpenShopPanel(kRubyTab);
    });
}

void GoldPassPanelController::OnClickBuy() {
    // If Close returns false the tap ends here, and no offer is taken.
    if (!Close()) return;
    TakeOffer(pass.offerId, [this] { Prefs().SetInt(pass.buyPackKey, 1); });
    PassController::CheckNoti();
    ui::ThrowConfetti();
}

void GoldPassPanelController::Build() {
    ui::Frame& frame = ui::AddFrame(
        Body(),
        {.title = Loc("shop.gold_pass"), .size = {1060, 0}, .onClose = [this] { Close(); }, .ribbon = ui::Hue::Gold});
    ui::AddShowcase(frame.Content(), "icons/crown", 240);
    ui::AddLabel(frame.Content(), Loc("pass.rule3"));
    Node& row = ui::AddRow(frame.Content());
    // Shows all gold rewards of tier 0, then just the first item of the last tier, index 29.
    std::vector<Items> highlights = pass.Rewards(Pass::Side::Gold, 0);
    highlights.push_back(pass.Rewards(Pass::Side::Gold, PassData::kTiers - 1).front());
    for (const Items& reward : highlights) {
        ui::AddRewardCell(row, reward.itemId, reward.itemQuantity, 166).SetState(ui::RewardCell::State::Highlighted);
    }
    // Takes the ruby cell's place in the row, but swaps its picture for the chest.
    ui::AddRewardCell(row, RewardId::kRuby, 0, 166)
        .SetPicture("icons/chest_royal", {})
        .SetState(ui::RewardCell::State::Highlighted);
    ui::PopInChildren(row);
    ui::AddButton(frame.Footer(), "Buy", Loc("common.unlock"), [this] { OnClickBuy(); },
                  {.hue = ui::Hue::Gold, .size = {380, 112}});
}

}  // namespace game
