/*
 * Builds the truck on the map and its two pages, and writes the current level, stock and waiting
 * time into their widgets. AddTruck runs at creation, while BuildPanels makes both pages together
 * at the first opening. After that, Refresh calls the three setter methods, which read the data
 * afresh and keep no state of their own. The truck images are gathered in truckPictures, so that
 * an upgrade can change the sprite of each.
 */
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/frame/ToolHelper.h"
#include "game/menu/truck/IceCreamController.h"

namespace game {

namespace {

/// The truck with its driver at the hatch, standing on the node's origin.
Image& AddTruckPicture(Node& parent, const std::string& sprite, Vec2 foot, float scale) {
    Image& truck = ui::AddPicture(parent, sprite);
    truck.GetNode().SetPosition(foot).SetScale(scale);
    // The driver is a child of the truck's node with a picture of its own, so it moves with the
    // truck and stays when an upgrade swaps the truck's sprite.
    ui::Sway(ui::AddPicture(truck.GetNode(), "menu/truck/driver").GetNode().SetPosition(Vec2{-44, 76}).SetScale(0.8f),
             6, 1.6f);
    ui::Bob(truck.GetNode(), 2, 0.7f);
    return truck;
}

ui::Frame& AddTruckFrame(Panel& panel, float width) {
    return ui::AddFrame(panel.Body(), {.title = Loc("truck.title"),
                                       .size = {width, 0},
                                       .onClose = [&panel] { panel.Close(); },
                                       .ribbon = ui::Hue::Teal});
}

}  // namespace

std::string IceCreamController::TruckSprite() {
    // Levels count from 0 and the sprites from 1: level 0 uses truck1 and the top level, 4, uses
    // truck5.
    return fmt::format("menu/truck/truck{}", Level() + 1);
}

void IceCreamController::AddTruck() {
    // Hidden at first; InitIceCreamTruck shows it once ice cream is unlocked, and
    // ShowFirstTimeGuide shows it directly.
    iceCreamButton = ui::AddBox(place, {270, 220}, "IceCreamTruck").SetPosition(Vec2{0, 100}).SetActive(false);
    truckPictures.emplace_back(AddTruckPicture(*iceCreamButton, TruckSprite(), {0, -100}, 0.95f));
    notification = ui::AddBadge(*iceCreamButton);
    ui::MakeTappable(*iceCreamButton, [this] { OnBtnIceCreamCarClick(); });
}

void IceCreamController::BuildPanels() {
    Panel0 = AddPanel<IceCreamPanelController>(GetNode(), "IceCreamPanel0", UIType::IceCreamPanel0);
    ui::Frame& frame = AddTruckFrame(*Panel0, 960);
    truckPictures.emplace_back(
        AddTruckPicture(ui::AddBox(frame.Content(), {500, 350}), TruckSprite(), {0, -165}, 1.25f));
    ui::AddLabel(frame.Content(), Loc("truck.message"));
    stockBar =
        ui::AddProgressBar(frame.Content(), {.size = {560, 60}, .hue = ui::Hue::Teal, .icon = "icons/ice_cream"});
    showUpgradeBtn = ui::AddButton(frame.Footer(), "ShowUpgrade", Loc("common.upgrade"), [this] { OnSHowPanel1(); },
                                   {.hue = ui::Hue::Teal, .size = {380, 112}})
                         .GetNode();
    claimBtn = ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { OnBtnClaimClick(); },
                             {.icon = "icons/ice_cream", .size = {380, 112}});
    // Refresh takes Panel0 as the sign that both pages exist and then writes to widgets of each,
    // so the second page must be built along with the first.
    BuildUpgradePanel();
}

void IceCreamController::BuildUpgradePanel() {
    Panel1 = AddPanel<IceCreamPanelController>(GetNode(), "IceCreamPanel1", UIType::IceCreamPanel1);
    ui::Frame& frame = AddTruckFrame(*Panel1, 1100);
    truckPictures.emplace_back(AddTruckPicture(ui::AddBox(frame.Content(), {400, 280}), TruckSprite(), {0, -135}, 1));
    ui::AddLabel(frame.Content(), Loc("truck.upgrade_message"));
    Node& batches = ui::AddRow(frame.Content(), 30);
    // One cell per level in the order of the table, so that a cell's index is its level, as
    // SetProgressMileStone expects.
    for (const int batch : ICESCREAM_MILESTONE) {
        batchCells.emplace_back(ui::AddRewardCell(batches, ItemType::IceCream, batch, 160));
    }
    imgProgressBar = ui::AddProgressBar(frame.Content(), {.size = {790, 44}, .hue = ui::Hue::Gold});
    // The price of 0 is replaced by SetProgressMileStone, which the Refresh after building calls.
    upgradeBtn = ui::AddPriceButton(frame.Footer(), "Upgrade", "icons/ruby", 0, [this] { OnBtnUpgradeClick(); });
    maxLevelNote = ui::AddTag(frame.Footer(), Loc("upgrade.top_level"), ui::Hue::Gold).node;
}

void IceCreamController::SetTextIceCream() {
    stockBar->SetProgress(Stock(), kStockCap);
}

void IceCreamController::ResetClaimNumber() {
    const int wait = DataController::Instance().IceCreamDuration();
    // Claiming needs both an expired countdown and room in the stock. With no wait and 12 of 15 in
    // stock, a level 2 truck offers 3; at 15 the button reads as full and is disabled.
    claimBtn->SetIcon(wait > 0 ? "icons/clock" : "icons/ice_cream").SetInteractable(wait <= 0 && ClaimSize() > 0);
    if (wait > 0) {
        claimBtn->SetLabel(ToolHelper::GetTextTime(wait));
    } else {
        claimBtn->SetLabel(ClaimSize() > 0 ? Loc("truck.claim", ClaimSize()) : Loc("common.full"));
    }
}

void IceCreamController::SetProgressMileStone() {
    // Level 2 of 4 fills half the bar, marks cells 0 and 1 as claimed, highlights cell 2 and
    // leaves 3 and 4 plain.
    imgProgressBar->SetValue(static_cast<float>(Level()) / kTopLevel);
    // The loop runs to kTopLevel inclusive, so the batch table must have kTopLevel + 1 entries. A
    // new level needs changes to both tables and kTopLevel, and one more truck sprite.
    for (int i = 0; i <= kTopLevel; ++i) {
        using State = ui::RewardCell::State;
        batchCells[i]->SetState(i == Level() ? State::Highlighted : i < Level() ? State::Claimed : State::Plain);
    }
    maxLevelNote->SetActive(Level() == kTopLevel);
    upgradeBtn->GetNode().SetActive(Level() < kTopLevel);
    // The cost table ends one short of the top level, so the price may be read only below it.
    if (Level() < kTopLevel) upgradeBtn->SetLabel(ICESCREAM_UPGRADECOST_MILESTONE[Level()]);
}

Routine IceCreamController::PlayUpgradeShow() {
    constexpr float kActSeconds = 2;
    ui::Popup& show = ui::AddPopup(GetNode(), "TruckUpgradeShow");
    ui::AddRays(show.Body(), 1300);
    Node& stage = show.Body().AddChild("Stage");
    // The level has been raised by now, so this shows the new truck. The picture is not kept in
    // truckPictures, as it is destroyed with the pop-up and a later upgrade would find a dead
    // entry there.
    AddTruckPicture(stage, TruckSprite(), {0, -200}, 2);
    ui::AddRibbon(show.Body(), Loc("levels.level", Level() + 1), 640, ui::Hue::Gold).node.SetPosition(Vec2{0, -330});
    show.Appear();
    co_await Seconds(kActSeconds);
    ui::Punch(stage);
    ui::ThrowConfetti();
    // The two waits add up to four seconds, during which upgradeShow counts as running and
    // OnBtnUpgradeClick turns further upgrades away.
    co_await Seconds(kActSeconds);
    show.Disappear([&show] { show.GetNode().Destroy(); });
}

}  // namespace game
