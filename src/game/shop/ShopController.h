#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// The shop on the menu, with its tabs of packages, boosters and ruby bundles. The tiles do the selling.
class ShopController : public Panel {
public:
    static constexpr int kPackagesTab = 1;
    static constexpr int kBoostersTab = 2;
    static constexpr int kRubiesTab = 3;

    /// Runs once the shop has closed.
    Action onShopClose;

    ShopController() : ShopController(UIType::ShopPanel) {}

    /// Opens the shop on a tab, or turns the open one to it.
    static ShopController& OpenShopPanel(int panelIndex);

    void OnHide() override { Close(std::exchange(onShopClose, {})); }
    void ShowTab(int panelIndex);
    void OnClickRubyPanel() { ShowTab(kRubiesTab); }
    /// Swaps the ruby list of the player's class for the full one, until the shop closes.
    void OnShowMore();

    virtual bool IsInGame() const { return false; }
    // Where what is taken flies to.
    Node& RubyIcon() const { return rubyCounter->Icon().GetNode(); }
    Node& ItemIcon() const { return tabs->TabNode(kBoostersTab - 1); }

protected:
    explicit ShopController(UIType type) : Panel(type) {}

private:
    // The nodes are built in ShopLayout.cpp.
    void Build() override;
    Node& AddPackagePanel();
    Node& AddItemPanel();
    Node& AddRubyPanel(bool isFull);

    Ref<ui::TabBar> tabs;
    Ref<ui::Counter> rubyCounter;
    Ref<Node> shelf;
    // Each is made when its tab is first shown.
    Ref<Node> packagePanel;
    Ref<Node> itemPanel;
    Ref<Node> rubyPanel;
};

}  // namespace game
