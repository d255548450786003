/*
 * Lets the player make up a shortfall of gold with rubies and then runs the purchase given to
 * Init. Build draws the dialog, and ShowPrice redraws the gold bar and the ruby price whenever the
 * player's data change. Paying works the price out afresh, closes the panel, takes the gold and
 * calls the stored action. Closing it by OnHide instead leaves a saved mark, which TakeDeclined
 * reads and clears.
 */
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"

#include "game/data/DataController.h"
#include "game/menu/Ledger.h"

namespace game {

namespace {

constexpr const char* kDeclinedKey = "close_ruby_upgrade";

}  // namespace

UpgradeWithRubyPanel::UpgradeWithRubyPanel(int upgradeGold, Owner buyer, Action upgrade, std::string upgradeDestination)
    : Panel(UIType::UpgradeWithRubyPanel),
      upgradeGold(upgradeGold),
      buyer(std::move(buyer)),
      aUpgradeUsingRuby(std::move(upgrade)),
      upgradeDestination(std::move(upgradeDestination)) {}

void UpgradeWithRubyPanel::Init(int upgradeGold, Owner buyer, Action upgrade, std::string upgradeDes) {
    // A request made while the panel is open is dropped, and the first purchase stays on offer.
    if (const auto* shown = Find<UpgradeWithRubyPanel>(); shown && shown->IsOpen()) return;
    OpenPanel<UpgradeWithRubyPanel>("UpgradeWithRubyPanel", upgradeGold, std::move(buyer), std::move(upgrade),
                                    std::move(upgradeDes));
}

// At 20 gold per ruby, a price of 150 with 95 gold leaves 55, which costs 2 rubies. A shortfall of
// 10 divides to 0 and is raised to 1.
int UpgradeWithRubyPanel::RubiesFor(int price, int gold) {
    return gold >= price ? 0 : std::max(1, (price - gold) / kGoldPerRuby);
}

std::int64_t UpgradeWithRubyPanel::Budget() {
    const DataController& data = DataController::Instance();
    // The factor is widened before multiplying, as 20 times a large ruby count could overflow an
    // int.
    return data.Gold() + std::int64_t{kGoldPerRuby} * data.Ruby();
}

bool UpgradeWithRubyPanel::TakeDeclined() {
    if (Prefs().GetInt(kDeclinedKey) != 1) return false;
    Prefs().SetInt(kDeclinedKey, 0);
    return true;
}

void UpgradeWithRubyPanel::Build() {
    ui::Frame& frame = ui::AddDialog(Body(), {.title = Loc("upgrade.shortfall_title"),
                                              .icon = "icons/upgrade",
                                              .message = Loc("upgrade.shortfall_message"),
                                              .onClose = [this] { OnHide(); }})
                           .frame;
    goldAmount = ui::AddProgressBar(frame.Content(), {.size = {560, 60}, .hue = ui::Hue::Gold, .icon = "icons/gold"});
    payBtn = ui::AddPriceButton(frame.Footer(), "Pay", "icons/ruby", 0, [this] { OnClickUpgrade(); });
    ShowPrice();
    DataController::Instance().onDataChange.Connect(this, [this] { ShowPrice(); });
}

void UpgradeWithRubyPanel::ShowPrice() {
    if (IsBusy()) return;
    const int gold = DataController::Instance().Gold();
    goldAmount->SetProgress(gold, upgradeGold);
    payBtn->SetLabel(RubiesFor(upgradeGold, gold));
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
    DataController& data = DataController::Instance();
    if (IsBusy()) return;
    // Checked before any rubies are taken, since the action cannot be used without its buyer.
    if (!buyer) return (void)Close();
    // Gold may have changed since the panel opened. If it now covers the price, the result is 0
    // and PayRubies is skipped.
    const int ruby = RubiesFor(upgradeGold, data.Gold());
    if (ruby > 0 && !PayRubies(ruby, "ruby_upgrade_panel", upgradeDestination)) return;
    Close();
    // When rubies filled the gap the difference is negative, so 95 gold against a price of 150
    // ends at 0.
    data.SetGold(std::max(data.Gold() - upgradeGold, 0));
    // It saves the payment together with what was bought.
    aUpgradeUsingRuby();
}

void UpgradeWithRubyPanel::OnHide() {
    // Marks a refusal only if this call really closed the panel. The paying path calls Close
    // directly and so never sets the mark.
    if (Close()) Prefs().SetInt(kDeclinedKey, 1);
}

}  // namespace game
