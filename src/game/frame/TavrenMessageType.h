#pragma once

namespace game {

/// What a message on the bus announces. The comments list the values it carries, in order. Quest files store these
/// numbers, so they are fixed.
enum class TavrenMessageType {
    OnGameStart = 0,  ///< Objective, limit and condition codes, chapter, level id.
    OnGameEnd = 1,
    OnWinGame = 2,  ///< The level's state before the win; foods burned, foods thrown away, customers unserved.
    OnLoseGame = 3,
    OnCombo3 = 4,
    OnCombo4 = 5,
    OnCombo5 = 6,
    OnCoinChange = 7,          ///< The change, negative for a spend. Sent before the new total is stored.
    OnConditionViolate = 11,   ///< Condition code, world position of the cause; the trash bin adds itself.
    HeartGoal = 12,            ///< World position of the customer's heart icon.
    OnUseItem = 13,            ///< Item id.
    OnUpgradeIngredient = 14,  ///< New level, gold paid.
    OnUpgradeMachine = 15,     ///< New level, gold paid.
    OnFoodOrder = 101,         ///< Food id, world position of its icon on the order board.
    OnFoodServed = 151,
    OnOrderCompleted = 152,
    OnHeartReceived = 153,
    OnOpenLevelSelect = 201,  ///< Chapter, level id.
    OnFoodBurned = 301,       ///< Condition code, a world position one unit above the machine, the machine.
};

}  // namespace game
