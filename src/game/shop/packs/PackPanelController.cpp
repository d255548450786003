/*
 * Shows one sale pack with its remaining time and sells it. Build looks up the pack by the sale's
 * id and its dress by the sale's slot, and works out the deadline that Update counts down to. A
 * purchase marks the pack's id in the preferences and grants the contents, then closes the panel.
 */
#include "game/shop/packs/PackPanelController.h"

#include "game/data/DataController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/OfferTime.h"
#include "game/shop/PackLayout.h"

namespace game {
namespace {

struct SlotLook {
    /// Names both the picture and the title.
    std::string_view name;
    std::uint32_t color;
    ui::Hue ribbon;
};

// Indexed by the sale's slot, so the order of the rows matters. Each name needs a picture under
// shop/packs and a title under the sale texts.
constexpr std::array<SlotLook, SalePack::kSlots> kLooks{{
    {"basket", 0x8fd65a, ui::Hue::Green},
    {"pail", 0x6cd0f5, ui::Hue::Blue},
    {"crate", 0x4fd0c0, ui::Hue::Teal},
    {"pot", 0xffd15c, ui::Hue::Red},
    {"cart", 0xffa77a, ui::Hue::Teal},
    {"boat", 0xffe08a, ui::Hue::Blue},
    {"clam", 0x39b5d4, ui::Hue::Violet},
    {"ship", 0x9a7af0, ui::Hue::Gold},
}};

}  // namespace

std::string PackPanelController::Picture(const SalePack& pack) {
    return fmt::format("shop/packs/{}", kLooks.at(pack.slot).name);
}

void PackPanelController::Build() {
    pack = IAPPackHelper::GetPack(sale.Id());
    // The stored stamp marks the start of the window: a start at 1000 and a lifetime of 7200 end
    // it at 8200.
    deadline = static_cast<double>(Prefs().GetFloat(sale.StampKey())) + pack.lifeTime;
    const SlotLook& look = kLooks.at(sale.slot);
    // Indexed by the sale level, where level 0 has no burst.
    const std::array<ui::Words, SalePack::kLevels> bursts{ui::Words(), Loc("sale.tag"), Loc("sale.tag2")};
    countDownText = AddPackPage(Body(), pack,
                                {.title = Loc(fmt::format("sale.{}", look.name)),
                                 .picture = Picture(sale),
                                 .color = Color::Hex(look.color),
                                 .ribbon = look.ribbon,
                                 .burst = bursts.at(sale.saleLevel),
                                 .onClose = [this] { Close(); },
                                 .onTake = [this] { OnClickBuy(); }});
    countDownText->GetNode().SetActive(deadline > DataController::UtcStamp());
}

void PackPanelController::Update() {
    countDownText->SetText(
        fmt::format("<color=#005ed2>{}</color> <color=#e42803>{}</color>", Localization::Get("sale_description"),
                    SaleTimeText(std::min<double>(deadline - DataController::UtcStamp(), pack.lifeTime))));
}

void PackPanelController::OnClickBuy() {
    // Nothing is taken or granted unless the panel can be committed.
    if (!Commit()) return;
    TakeOffer(pack.id, [this] {
        Prefs().SetInt(pack.id, 1);
        GrantOnMenu(pack, "sale_pack", Body().WorldPosition());
    });
    LogOfferRubies(pack.rubyAmount);
    FlyItemsToShop(pack.ItemCount(), Body().WorldPosition());
    Close();
}

}  // namespace game
