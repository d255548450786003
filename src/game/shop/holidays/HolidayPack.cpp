/*
 * Draws one card of a holiday's panel and carries out its purchase. AddTo puts the component on
 * the card's node first, since the contents are drawn from its pack and the button calls back into
 * it. A tap leads to OnClickBuy, which hands TakeOffer the callback that marks and grants the
 * pack, then shows the tick and closes the panel.
 */
#include "game/shop/holidays/HolidayPack.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"

namespace game {

HolidayPack::HolidayPack(const Holiday& holiday, int card)
    : holiday(holiday), packNum(card), pack(IAPPackHelper::GetPack(ProductId(fmt::format("es{}", card)))) {
    constexpr size_t kMostItems = 7;
    // Shortens this card's own pack, the one that is both drawn and granted.
    if (pack.itemIds.size() > kMostItems) pack.itemIds.resize(kMostItems);
}

void HolidayPack::AddTo(Node& layout, const Holiday& holiday, int card) {
    Node& node = ui::AddCardColumn(layout, {490, 620}, card % 2 == 0 ? "ui/card_gold" : "ui/card", 14);
    HolidayPack& self = node.SetName(fmt::format("Card{}", card)).Add<HolidayPack>(holiday, card);
    ui::AddGlow(AddRubyPile(node, self.pack.rubyAmount, 210).GetNode(), 320);
    AddItemCells(node, self.pack, 4, 104);
    AddTakeButton(node, [&self] { self.OnClickBuy(); }, {320, 108});
    self.blur = ui::Pin(ui::AddIcon(node, "icons/tick", 260).GetNode(), anchor::kCentre).SetActive(false);
}

void HolidayPack::OnClickBuy() {
    Panel& panel = *GetNode().GetInParents<Panel>();
    // The taken mark is tested first, so that a tap on a taken card does not commit the panel.
    if (holiday.IsTaken(packNum) || !panel.Commit()) return;
    const Vec3 place = GetNode().WorldPosition();
    // The callback captures the local place by reference, so it may run only while this method
    // does.
    TakeOffer(holiday.CardId(packNum), [&] {
        Prefs().SetInt(holiday.CardId(packNum), 1);
        Prefs().SetInt(fmt::format("has_bought_sw_{}", packNum), 1);
        GrantOnMenu(pack, "event_year", place);
    });
    if (pack.ItemCount() > 0) MainMenuController::IncreaseItem(place);
    FirebaseTrackings::LogEventEarnRuby(pack.rubyAmount, "buy_IAP");
    FirebaseTrackings::LogEventYearBuySuccess(fmt::format("{}_{}", holiday.name, packNum));
    blur->SetActive(true);
    panel.OnHide();
}

}  // namespace game
