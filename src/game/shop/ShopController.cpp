/*
 * Opens the shop and switches its tabs, building each page on its first visit and hiding the
 * others.
 */
#include "game/shop/ShopController.h"

namespace game {

ShopController& ShopController::OpenShopPanel(int panelIndex) {
    ShopController* shop = UIController::UIShop();
    if (!shop || !shop->IsOpen()) shop = &OpenPanel<ShopController>("ShopPanel");
    shop->ShowTab(panelIndex);
    return *shop;
}

void ShopController::ShowTab(int panelIndex) {
    // Panel indices start at 1, the tab bar's at 0.
    tabs->Select(panelIndex - 1);
    if (panelIndex == kPackagesTab && !packagePanel) packagePanel = AddPackagePanel();
    if (panelIndex == kBoostersTab && !itemPanel) itemPanel = AddItemPanel();
    if (panelIndex == kRubiesTab && !rubyPanel) rubyPanel = AddRubyPanel(false);
    int tab = kPackagesTab;
    // The order must follow the tab constants 1, 2 and 3, because tab counts along.
    for (const Ref<Node>& page : {packagePanel, itemPanel, rubyPanel}) {
        if (page) page->SetActive(tab == panelIndex);
        ++tab;
    }
}

void ShopController::OnShowMore() {
    rubyPanel->SetActive(false).Destroy();
    rubyPanel = AddRubyPanel(true);
}

}  // namespace game
