#pragma once

#include <array>

#include "game/widgets/Widgets.h"

namespace game {

/// One of the truck's two pages. Both stay in the scene, and IceCreamController fills them.
class IceCreamPanelController final : public Panel {
public:
    explicit IceCreamPanelController(UIType type) : Panel(type, AfterClose::Hide) {}
};

/// The ice-cream truck on the map. Every three hours it hands out a batch of the item that restores a customer's
/// patience, and rubies make the batch larger.
class IceCreamController final : public Component {
public:
    static constexpr int ICESCREAM_REPLENISH_TIME = 10800;
    /// By the truck's level: the size of a batch, and the rubies that the next level costs.
    static constexpr std::array<int, 5> ICESCREAM_MILESTONE = {3, 5, 7, 10, 15};
    static constexpr std::array<int, 4> ICESCREAM_UPGRADECOST_MILESTONE = {50, 70, 100, 150};
    static constexpr int kStockCap = 15;

    /// `place` is where the truck stands on the map.
    explicit IceCreamController(Node& place) : place(place) {}

    /// Shows the truck and starts its countdown, if ice cream is unlocked.
    void InitIceCreamTruck();
    void ShowFirstTimeGuide();
    void OnBtnIceCreamCarClick();
    void OnSHowPanel1();
    void OnBtnClaimClick();
    void OnBtnUpgradeClick();

private:
    static constexpr int kTopLevel = 4;

    static int Level();
    static int Stock();
    static int ClaimSize();
    static void CatchUp();

    void OnCreated() override;
    void OnPause(bool paused) override;
    Routine CountDown();
    void Refresh();
    void GuideClaim();
    void GuideUpgrade();

    // In IceCreamControllerLayout.cpp
    static std::string TruckSprite();
    void AddTruck();
    void BuildPanels();
    void BuildUpgradePanel();
    /// The claim button: the time left, the size of the batch, or that the stock is full.
    void ResetClaimNumber();
    void SetTextIceCream();
    void SetProgressMileStone();
    Routine PlayUpgradeShow();

    Node& place;
    RoutineHandle countdown;
    RoutineHandle upgradeShow;
    Ref<Node> iceCreamButton;
    Ref<ui::Badge> notification;
    std::vector<Ref<Image>> truckPictures;

    Ref<IceCreamPanelController> Panel0;
    Ref<IceCreamPanelController> Panel1;
    Ref<ui::ProgressBar> stockBar;
    Ref<ui::PushButton> claimBtn;
    Ref<Node> showUpgradeBtn;
    Ref<ui::PushButton> upgradeBtn;
    Ref<Node> maxLevelNote;
    Ref<ui::ProgressBar> imgProgressBar;
    std::vector<Ref<ui::RewardCell>> batchCells;
};

}  // namespace game
