#include "game/level/offers/GamePlayBuyRuby.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/level/offers/OfferLayout.h"
#include "game/shop/ShopGamePlayController.h"

namespace game {

void GamePlayBuyRuby::Spawn() {
    constexpr int kPackagesTab = 1;
    if (DataController::instance->isShopGamePlay == 1) return ShopGamePlayController::OpenShopPanel(kPackagesTab);
    OpenPanel<GamePlayBuyRuby>("BuyRubyPanel");
}

void GamePlayBuyRuby::Build() {
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = Loc("offer.rubies"), .size = {980, 0}, .onClose = [this] { Close(); }});
    const int playerClass = PlayerClassifyController::instance->GetPlayerClassifyLevel();
    ShopGamePlayController::AddRubyPacks(ui::AddRow(frame.Content(), 36), playerClass);
    AddRubyCounter(Body(), {});
}

}  // namespace game
