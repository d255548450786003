#pragma once

namespace game {

/// Advice before a level, for a player who asks for it: an upgrade that they can afford, or else a booster that they
/// own and that suits the level.
class LevelSelectHelper {
public:
    static bool HasAdvice() { return CanUpgradeMachine() || CanUpgradeIngredients() || ShouldUseBoost(); }
    static void OpenHelperPanel();

    static bool CanUpgradeMachine();
    static bool CanUpgradeIngredients();
    static bool ShouldUseBoost();
};

}  // namespace game
