#pragma once

#include <string>

#include "game/widgets/Widgets.h"

namespace game {

/// Completes an upgrade that the player's gold does not cover: it takes all the gold, and rubies for the rest.
class UpgradeWithRubyPanel final : public Panel {
public:
    static constexpr int kGoldPerRuby = 20;

    /// `upgradeDes` is what the purchase is logged as. `upgrade` belongs to `buyer`: once that is gone, as when another
    /// restaurant opens beneath the panel, paying only closes it.
    static void Init(int upgradeGold, Owner buyer, Action upgrade, std::string upgradeDes);
    /// For what `gold` leaves unpaid of `price`: rounded down, but at least 1 while anything is missing.
    static int RubiesFor(int price, int gold);
    /// The player's gold and rubies, in gold.
    static std::int64_t Budget();
    /// Whether the player has declined to pay since this was last asked.
    static bool TakeDeclined();

    UpgradeWithRubyPanel(int upgradeGold, Owner buyer, Action upgrade, std::string upgradeDestination);

    void OnClickUpgrade();
    void OnHide() override;

private:
    void Build() override;
    void ShowPrice();

    int upgradeGold;
    Owner buyer;
    Action aUpgradeUsingRuby;
    std::string upgradeDestination;
    Ref<ui::ProgressBar> goldAmount;
    Ref<ui::PushButton> payBtn;
};

}  // namespace game
