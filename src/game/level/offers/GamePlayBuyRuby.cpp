/*
 * Leads a player who needs rubies to the full shop or to this small panel, whose two packs are
 * looked up by player class.
 */
#include "game/level/offers/GamePlayBuyRuby.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/level/offers/OfferLayout.h"
#include "game/shop/ShopGamePlayController.h"
#include "game/shop/tiles/BuyRubyBtnController.h"
#include "game/shop/tiles/ShopPackController.h"

namespace game {
namespace {

// The numbers of the shop's ruby bundle and package for each class of player.
constexpr std::array kFirstPacks{2, 2, 3, 4, 5};
// Both tables are indexed by class, so they must keep equal lengths: class 3 gets bundle 4 and
// package 3. A class outside 0 to 4 makes at() throw.
constexpr std::array kSecondPacks{1, 1, 2, 3, 4};

}  // namespace

void GamePlayBuyRuby::Spawn() {
    if (DataController::instance->isShopGamePlay == 1)
        return ShopGamePlayController::OpenShopPanel(ShopController::kPackagesTab);
    OpenPanel<GamePlayBuyRuby>("BuyRubyPanel");
}

void GamePlayBuyRuby::Build() {
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = Loc("offer.rubies"), .size = {860, 0}, .onClose = [this] { Close(); }});
    const int playerClass = PlayerClassifyController::instance->GetPlayerClassifyLevel();
    Node& row = ui::AddRow(frame.Content(), 36);
    BuyRubyBtnController::AddTo(row, kFirstPacks.at(playerClass));
    ShopPackController::AddTo(row, kSecondPacks.at(playerClass));
    // The action is empty because this panel is already the ruby shop.
    AddRubyCounter(Body(), {});
}

}  // namespace game
