/*
 * Decides which advice a player gets before a level and shows it in a small panel. An affordable
 * upgrade comes first, and a booster is suggested only when there is none. Both panels share one
 * layout, with a button that follows the advice and one that plays on without it. They act through
 * the static detail panel, which must therefore exist while they are open.
 */
#include "game/menu/levels/LevelSelectHelper.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/upgrades/MachineUpgradeController.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* HELPER_TIMESTAMP = "helper_timestamp";

DetailPanelController& DetailPanel() {
    return *DetailPanelController::detailPanelController;
}

/// One piece of advice, which the player follows or plays on without.
class AdvicePanel : public Panel {
protected:
    // Called from each subclass's Build, which supplies only the icon, the text and what following
    // the advice does.
    void Layout(const std::string& icon, const std::string& textKey, Action follow) {
        ui::Frame& frame =
            ui::AddDialog(Body(),
                          {.title = Loc("levels.tip"), .icon = icon, .message = Loc(textKey), .ribbon = ui::Hue::Teal})
                .frame;
        ui::AddButton(frame.Footer(), "Follow", Loc("levels.show_me"), std::move(follow),
                      {.hue = ui::Hue::Teal, .size = {360, 112}});
        ui::AddButton(frame.Footer(), "Continue", Loc("common.play"), [this] { OnClickContinue(); });
    }

private:
    void OnClickContinue() {
        // Goes through the selector's own Play handler, so its tap lock and start reports apply
        // here as well.
        if (Close()) DetailPanel().levelSelectorController->OnClickPlay();
    }

    // The advice is not on the panel stack, so the back key closes the panel under it.
    void Update() override {
        if (!DetailPanel().IsOpen()) Close();
    }
};

class UpgradeHelperController final : public AdvicePanel {
    void Build() override {
        Layout("icons/upgrade", "levels.advice_upgrade", [this] { OnClickUpgrade(); });
    }

    void OnClickUpgrade() {
        if (!Close()) return;
        // The panel opens when either kind is affordable, so without a machine to buy it must have
        // been an ingredient.
        if (!LevelSelectHelper::CanUpgradeMachine()) return DetailPanel().OnClickIngredientUpgrade();
        DetailPanel().OnClickMachineUpgrade();
        // The controller is looked up after the machine upgrades have been asked for, because the
        // result is used at once and has to exist by then.
        Find<MachineUpgradeController>()->ShowUpgradeHelper();
    }
};

class ItemHelperController final : public AdvicePanel {
    void Build() override {
        // ShouldUseBoost() has ruled out an id of 0 before this panel is opened.
        const ItemLook booster(LevelDataController::Instance().GetRecommendItemId());
        Layout(booster.Icon(), "levels.advice_booster", [this] { OnClickEquipAndContinue(); });
    }

    // Neither equips the booster nor starts the level itself; it only has the booster buttons show
    // their hand tutorial.
    void OnClickEquipAndContinue() {
        if (!Close()) return;
        for (const auto& booster : FindAll<ItemBtnController>()) booster->ShowHelperHandTutorial();
    }
};

// Nothing counts as affordable until level 1-7 has been won once. The price must lie below the
// budget: with a budget of 100, 99 passes and 100 does not.
bool CanAffordAny(const UpgradeKind& kind) {
    if (DataController::Instance().GetLevelState(1, 7) == 0) return false;
    const std::vector<int> ids = kind.Ids();
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return kind.Price(id) < UpgradeWithRubyPanel::Budget(); });
}

}  // namespace

bool LevelSelectHelper::CanUpgradeMachine() {
    return CanAffordAny(kMachines);
}

bool LevelSelectHelper::CanUpgradeIngredients() {
    return CanAffordAny(kIngredients);
}

bool LevelSelectHelper::ShouldUseBoost() {
    const int itemId = LevelDataController::Instance().GetRecommendItemId();
    // An id of 0 means that no booster is recommended, so it is ruled out before the quantity is
    // looked up.
    return itemId != 0 && DataController::Instance().GetItemQuantity(itemId) > 0;
}

void LevelSelectHelper::OpenHelperPanel() {
    // The time is stored even if neither panel opens below.
    Prefs().SetFloat(HELPER_TIMESTAMP, static_cast<float>(DataController::UtcStamp()));
    if (CanUpgradeMachine() || CanUpgradeIngredients()) {
        OpenPanel<UpgradeHelperController>("UpgradeHelper");
    } else if (ShouldUseBoost()) {
        OpenPanel<ItemHelperController>("ItemHelper");
    }
}

}  // namespace game
