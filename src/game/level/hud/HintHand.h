#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

class IngredientHolder;
class Machine;
class ServePlateController;
class ToppingIngredient;
struct FoodBaseAsset;

/// Points at the most useful next tap once the player, having touched the screen at least once, has been idle for a
/// while. It only looks at the kitchen and never changes it.
class HintHand : public Component {
public:
    /// Places the hand, if there is anything to do.
    bool CanEnableInstructionHand();

protected:
    void OnStarted() override;
    void Update() override;

private:
    /// The idle timer runs only from the first touch on.
    enum class HandState { ONSHOW, ONHIDE };

    Routine DelayFindObject();
    /// Whether a panel or a lesson lies over the kitchen, or the level is over.
    bool IsLevelCovered() const;
    const Component* FindReadyDish() const;
    const Component* FindStepTowards(const FoodBaseAsset& dish) const;
    const Component* FindTopping(const FoodBaseAsset& dish) const;

    std::vector<Ref<ServePlateController>> plates;
    std::vector<Ref<IngredientHolder>> lstHolder;
    std::vector<Ref<ToppingIngredient>> toppings;
    std::vector<Ref<Machine>> machines;
    Ref<Node> hand;
    float timeShowHand = 0;
    /// The idle timer may run: not while the kitchen is covered.
    bool canShowHand = true;
    HandState currentState = HandState::ONHIDE;
};

}  // namespace game
