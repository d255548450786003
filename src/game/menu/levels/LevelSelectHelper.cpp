#include "game/menu/levels/LevelSelectHelper.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/upgrades/UpgradeKind.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* HELPER_TIMESTAMP = "helper_timestamp";

/// One piece of advice, which the player follows or plays on without.
class AdvicePanel : public Panel {
public:
    AdvicePanel(std::string icon, std::string textKey) : icon(std::move(icon)), textKey(std::move(textKey)) {}

private:
    virtual void Follow(DetailPanelController& detailPanel) = 0;

    void Build() override {
        ui::Frame& frame =
            ui::AddDialog(Body(),
                          {.title = Loc("levels.tip"), .icon = icon, .message = Loc(textKey), .ribbon = ui::Hue::Teal})
                .frame;
        const auto follow = [this] {
            if (Close()) Follow(*DetailPanelController::detailPanelController);
        };
        ui::AddButton(frame.Footer(), "Follow", Loc("levels.show_me"), follow,
                      {.hue = ui::Hue::Teal, .size = {360, 112}});
        ui::AddButton(frame.Footer(), "Continue", Loc("common.play"), [this] {
            if (Close()) DetailPanelController::detailPanelController->levelSelectorController->OnClickPlay();
        });
    }

    // The advice is not on the panel stack, so the back key closes the panel under it.
    void Update() override {
        if (!DetailPanelController::detailPanelController->IsOpen()) Close();
    }

    std::string icon;
    std::string textKey;
};

class UpgradeHelperController final : public AdvicePanel {
public:
    UpgradeHelperController() : AdvicePanel("icons/upgrade", "levels.advice_upgrade") {}

private:
    void Follow(DetailPanelController& detailPanel) override {
        LevelSelectHelper::CanUpgradeMachine() ? detailPanel.OnClickMachineUpgrade()
                                               : detailPanel.OnClickIngredientUpgrade();
    }
};

class ItemHelperController final : public AdvicePanel {
public:
    explicit ItemHelperController(int itemId) : AdvicePanel(ItemLook(itemId).Icon(), "levels.advice_booster") {}

private:
    void Follow(DetailPanelController&) override {
        for (const auto& booster : FindAll<ItemBtnController>()) booster->ShowHelperHandTutorial();
    }
};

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
    return itemId != 0 && DataController::Instance().GetItemQuantity(itemId) > 0;
}

void LevelSelectHelper::OpenHelperPanel() {
    Prefs().SetFloat(HELPER_TIMESTAMP, static_cast<float>(DataController::UtcStamp()));
    if (CanUpgradeMachine() || CanUpgradeIngredients()) {
        OpenPanel<UpgradeHelperController>("UpgradeHelper");
    } else if (ShouldUseBoost()) {
        OpenPanel<ItemHelperController>("ItemHelper", LevelDataController::Instance().GetRecommendItemId());
    }
}

}  // namespace game
