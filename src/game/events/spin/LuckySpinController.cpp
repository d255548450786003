#include "game/events/spin/LuckySpinController.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/spin/LuckySpinPanel.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"
#include "game/shop/tiles/Tile.h"

namespace game {

namespace {

constexpr const char* kShownKey = "HasShowLuckySpin";
constexpr const char* kIcon = "events/spin/icon";

}  // namespace

bool LuckySpinController::IsWindowOpen() {
    const LuckySpinData& spin = PlayerClassifyController::Instance().luckySpinData;
    return spin.active && DataController::Instance().GetLevelState(spin.chapter, spin.level) > 0 &&
           IsNowBetween(spin.timeStart, spin.timeEnd);
}

void LuckySpinController::AddShopTile(Node& grid) {
    if (!MainMenuController::instance || !IsWindowOpen()) return;
    const Tile tile = AddTile(grid, "LuckySpinShop", "ui/card_gold");
    ui::Spin(ui::AddIcon(tile.picture, kIcon, 190).GetNode());
    ui::AddLabel(tile.column, Loc("spin.title"), ui::Plain(36), {250, 110});
    const auto take = [] { TakeOffer(LuckySpinPanel::kOfferId, [] { MainMenuController::instance->OnSpinIAP(); }); };
    ui::AddButton(tile.column, "SpinTenfold", Loc("spin.tenfold"), take,
                  {.hue = ui::Hue::Violet, .size = kTileButtonSize});
}

LuckySpinController::LuckySpinController(Node& dock)
    : luckySpinBtn(DockButton::AddTo(dock, "LuckySpin", kIcon, Loc("spin.spin"), [this] { OnClickOpenPanel(); })) {
    luckySpinBtn.node->SetActive(IsWindowOpen() && Prefs().GetInt(LP_FIRST_TUTORIAL) != 0);
    EachSecond(*luckySpinBtn.node, [noti = luckySpinBtn.noti] { noti->SetShown(LuckySpinPanel::HasFreeSpin()); });
}

ChainResult LuckySpinController::Introduce() {
    if (!IsWindowOpen() || Prefs().GetInt(kShownKey) != 0) return ChainResult::Passed;
    IntroduceButton(luckySpinBtn, "spin.intro", [this] {
        Prefs().SetInt(LP_FIRST_TUTORIAL, 1);
        OpenPanel();
        Prefs().SetInt(kShownKey, 1);
        MainMenuController::instance->isOpenEventPanel = true;
    });
    return ChainResult::Hint;
}

void LuckySpinController::OnClickOpenPanel() {
    if (gate.Accept()) OpenPanel();
}

void LuckySpinController::OpenAndSpinIAP() {
    OpenPanel().OnSpinIAP();
}

LuckySpinPanel& LuckySpinController::OpenPanel() {
    return game::OpenPanel<LuckySpinPanel>("LuckySpinPanel");
}

}  // namespace game
