/*
 * Runs the ice-cream truck: a countdown towards the next batch, the claim that adds the batch to
 * the inventory, and the upgrades that enlarge it. The time left and the stamp up to which it has
 * been counted live in DataController, and CatchUp settles the two against the clock. A routine
 * does this once a second and calls Refresh, which brings the badge and the pages in line with the
 * data. The pages are built at the first tap on the truck, so code that touches them must come
 * after that.
 */
#include "game/menu/truck/IceCreamController.h"

#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MenuGuide.h"

namespace game {

namespace {

constexpr float kStartDelay = 0.25f;
/// Long enough for a panel to come to rest before something on it is pointed at.
constexpr float kGuideDelay = 0.3f;
constexpr int kClaimTutorial = 102001;
constexpr int kUpgradeTutorial = 102002;

}  // namespace

int IceCreamController::Level() {
    return std::clamp(DataController::Instance().IceCreamTimeLevel(), 0, kTopLevel);
}

int IceCreamController::Stock() {
    return DataController::Instance().GetItemQuantity(ItemType::IceCream);
}

int IceCreamController::ClaimSize() {
    // The batch is cut to the room left in the stock. At level 2 a batch is 7, but with 13 in
    // stock only 15 - 13 = 2 are given; a stock above the cap gives 0 instead of a negative
    // number.
    return std::clamp(kStockCap - Stock(), 0, ICESCREAM_MILESTONE[Level()]);
}

void IceCreamController::OnCreated() {
    AddTruck();
    After(this, kStartDelay, [this] { InitIceCreamTruck(); });
}

void IceCreamController::InitIceCreamTruck() {
    const bool isUnlocked = DataController::Instance().IsItemUnlocked(ItemType::IceCream);
    iceCreamButton->SetActive(isUnlocked);
    // This can be called again, for instance after the first-time guide, and must not start a
    // second countdown beside the first.
    if (!isUnlocked || countdown.IsRunning()) return;
    countdown = StartRoutine(CountDown());
}

void IceCreamController::OnPause(bool paused) {
    if (paused || !countdown.IsRunning()) return;
    // Settles the time spent in the background at once on return, without waiting for the
    // routine's next turn.
    CatchUp();
    Refresh();
}

void IceCreamController::CatchUp() {
    DataController& data = DataController::Instance();
    const double now = DataController::UtcStamp();
    const int left = data.IceCreamDuration();
    // Counts whole seconds, at most the time left and never below zero. With 100 left and 30.6
    // seconds gone, 30 are taken off.
    const int passed = static_cast<int>(std::clamp<double>(now - data.IceCreamTimeStamp(), 0, std::max(left, 0)));
    data.SetIceCreamDuration(left - passed);
    // The stamp moves only by the seconds counted, so the remaining 0.6 of that example carries
    // over to the next call. If the clock was set back, the stamp drops to the present, or the
    // countdown would stand still until the old time was reached again.
    data.SetIceCreamTimeStamp(std::min(data.IceCreamTimeStamp() + passed, now));
}

Routine IceCreamController::CountDown() {
    while (true) {
        CatchUp();
        Refresh();
        // The wait only sets how often the display changes; the time itself is measured by the
        // stamps, so a late turn loses nothing.
        co_await RealSeconds(1);
    }
}

void IceCreamController::Refresh() {
    // The badge belongs to the truck on the map and is updated even before the pages exist. It
    // stays hidden while the stock is full, when there is nothing to claim.
    notification->SetShown(DataController::Instance().IceCreamDuration() <= 0 && Stock() < kStockCap);
    if (!Panel0) return;
    ResetClaimNumber();
    SetTextIceCream();
    SetProgressMileStone();
}

void IceCreamController::ShowFirstTimeGuide() {
    iceCreamButton->SetActive(true);
    ShowMenuGuide({"IceCreamTruckTutorial", "truck.guide", "tut_icecream_truck"}, *iceCreamButton, this, [this] {
        OnBtnIceCreamCarClick();
        InitIceCreamTruck();
    });
}

void IceCreamController::OnBtnIceCreamCarClick() {
    if (!Panel0) BuildPanels();
    Panel0->Open();
    Refresh();
    After(this, kGuideDelay, [this] { GuideClaim(); });
}

void IceCreamController::OnSHowPanel1() {
    Panel1->Open();
}

void IceCreamController::GuideClaim() {
    DataController& data = DataController::Instance();
    // The pages may have changed during the delay before this call, so their state is checked
    // again.
    if (!Panel0->IsOpen() || Panel1->IsOpen() || data.HasCompletedTutorial(kClaimTutorial)) return;
    data.CompleteTutorial(kClaimTutorial);
    // The first batch is a gift, whatever the clock says.
    data.SetIceCreamDuration(0);
    Refresh();
    ShowMenuGuide({"IceCreamClaimTutorial", "truck.guide_claim", "tut_icecream_claim"}, claimBtn->GetNode(), this,
                  [this] { OnBtnClaimClick(); });
}

void IceCreamController::GuideUpgrade() {
    DataController& data = DataController::Instance();
    const bool isKnown =
        data.HasCompletedTutorial(kUpgradeTutorial) || Prefs().GetInt("has_display_icecream_upgrade_tut") == 1;
    // Marked as completed in either case, so that a player known only by the preference is
    // recorded here too.
    data.CompleteTutorial(kUpgradeTutorial);
    if (isKnown) return;
    ShowMenuGuide({"IceCreamUpgradeTutorial", "truck.upgrade_message", "tut_icecream_upgrade"}, *showUpgradeBtn, this,
                  [this] { OnSHowPanel1(); });
}

void IceCreamController::OnBtnClaimClick() {
    DataController& data = DataController::Instance();
    // Must be read before the items are added, because it depends on the stock.
    const int amount = ClaimSize();
    data.AddItem(ItemType::IceCream, amount);
    LogEarned(data.GetItemName(ItemType::IceCream), "ice_cream_panel", amount);
    data.SetIceCreamDuration(ICESCREAM_REPLENISH_TIME);
    data.SetIceCreamTimeStamp(DataController::UtcStamp());
    data.SaveData(true);
    ui::FlyIn({.sprite = "icons/ice_cream",
               .from = claimBtn->GetNode().WorldPosition().XY(),
               .to = stockBar->GetNode().WorldPosition().XY(),
               .count = amount,
               .clip = "sfx/tick"});
    Refresh();
    GuideUpgrade();
}

void IceCreamController::OnBtnUpgradeClick() {
    // The cost table has no entry for the top level, so this check also keeps the index below in
    // range. Taps during the upgrade show are ignored.
    if (Level() >= kTopLevel || upgradeShow.IsRunning()) return;
    if (!PayRubies(ICESCREAM_UPGRADECOST_MILESTONE[Level()], "ice_cream_upgrade_panel", "upgrade_icecream")) return;
    DataController& data = DataController::Instance();
    // From level 0 the price is 50 rubies, and the batch grows from 3 to 5. The level is stored
    // before the pictures, the pages and the show are updated, because they all read it back
    // through Level().
    data.SetIceCreamTimeLevel(Level() + 1);
    data.SaveData(true);
    for (const auto& picture : truckPictures) picture->SetSprite(TruckSprite());
    Refresh();
    AudioController::PlaySfx("sfx/upgrade");
    upgradeShow = StartRoutine(PlayUpgradeShow());
}

}  // namespace game
