#pragma once

#include "game/widgets/Widgets.h"

namespace game {

class LevelSelectorController;
class UpgradeTab;

/// The panel of the chosen restaurant, with three tabs: its levels, its ingredients and its machines. A hand points at
/// the next useful button when the player hesitates.
class DetailPanelController final : public Panel {
public:
    enum Tab { kLevelTab = 1, kIngredientTab, kMachineTab };

    static inline Ref<DetailPanelController> detailPanelController;

    /// Tutorials clear it while they point at something themselves.
    bool canShowHand = true;
    /// There from the first opening on.
    Ref<LevelSelectorController> levelSelectorController;
    /// Empty while the level tab shows.
    Ref<UpgradeTab> activeUpgradeTab;

    DetailPanelController() : Panel(UIType::SelectLevelPanel, AfterClose::Hide) { detailPanelController = this; }

    /// Opens a moment later.
    void OpenDetailPanel(Tab tab);
    void OnHide() override;

    void OnClickLevelSelect() { ShowTab(kLevelTab); }
    void OnClickIngredientUpgrade() { ShowTab(kIngredientTab); }
    void OnClickMachineUpgrade() { ShowTab(kMachineTab); }
    bool IsShowDetailLevel() const { return IsOpen() && shownTab == kLevelTab; }
    Node& TabButton(Tab tab) const { return tabs->TabNode(tab - kLevelTab); }
    /// Shows the hand on `target` at once, until the next tap.
    void PointAt(const Node& target);

private:
    void Build() override;
    void Update() override;
    void ShowTab(Tab tab);
    void RemoveTabs();
    void ShowBadges();
    void ShowReplayTutorialIfDue();
    void OfferFreeGold();
    void CheatKey();

    Ref<Text> restaurantName;
    Ref<ui::TabBar> tabs;
    Ref<ui::Counter> purse;
    Ref<ui::Badge> ingredientNotiIcon;
    Ref<ui::Badge> machineNotiIcon;
    Ref<Node> page;
    Ref<Node> hand;
    Ref<const Node> pointedAt;
    std::optional<Tab> shownTab;
    float timeShowHand = 0;
    bool hasShowFreeCoin = false;
};

}  // namespace game
