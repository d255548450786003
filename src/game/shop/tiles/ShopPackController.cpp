/*
 * Builds a package's tile from its pack data and hands out the contents on a click. The component
 * keeps the very pack the tile was drawn from, so what is shown and what is granted agree. The
 * grant runs as TakeOffer's action; the logging and the flying props follow that call.
 */
#include "game/shop/tiles/ShopPackController.h"

#include "game/data/DataController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/PackLayout.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/Tile.h"

namespace game {

void ShopPackController::AddTo(Node& row, int number) {
    // One picture per package; at() throws for a number outside 1 to 4.
    constexpr std::array<const char*, kPackages> kPictures{"shop/packs/gift", "icons/chest_wood", "icons/chest_teal",
                                                           "icons/chest_royal"};
    Pack pack = IAPPackHelper::GetPack(ProductId(fmt::format("pack{}", number)));
    pack.unlimitedEnergyTime = 0;  // Packages hold none, whatever their row says.
    Node& tile = AddTallTile(row, fmt::format("Package{}", number), Loc(fmt::format("shop.pack{}", number)),
                             kPictures.at(number - 1), 312, number == kPackages ? "ui/card_gold" : "ui/card");
    Node& stage = *tile.FindChild("Stage");
    stage.FindChild("Icon")->SetPosition(Vec2{-44, 10});
    AddRubyPile(stage, pack.rubyAmount, 150).GetNode().SetPosition(Vec2{70, -14});
    AddItemCells(tile, pack, 3, 90);
    // Moves the pack away, so the pile and the cells above must have read it first.
    auto& self = tile.Add<ShopPackController>(std::move(pack));
    PinToFoot(AddTakeButton(
        tile, [&self] { self.OnClickBuy(); }, kTileButtonSize));
}

void ShopPackController::OnClickBuy() {
    constexpr int kMostProps = 5;
    TakeOffer(pack.id, [this] {
        GrantRubies(pack.rubyAmount, "shop_pack");
        for (const ItemsPack& item : pack.ItemList())
            DataController::Instance().AddItem(item.itemId, item.itemQuantity);
    });
    LogShopSale(GetNode(), pack.rubyAmount);
    FlyRubiesToCounter(GetNode());
    if (const auto* shop = GetNode().GetInParents<ShopController>()) {
        // At most five gifts fly, while the grant covers the whole pack: a count of 8 shows 5.
        FlyItems(GetNode(), "icons/gift", std::min(pack.ItemCount(), kMostProps), shop->ItemIcon());
    }
}

}  // namespace game
