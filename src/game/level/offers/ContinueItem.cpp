/*
 * Maps an item id and a strength to the texts of the continue offer and to the call that carries
 * it out. Ids other than added customers and added seconds are treated as the second chance.
 */
#include "game/level/offers/ContinueItem.h"

#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelIcons.h"

namespace game {
namespace {

// These amounts are also written into the text keys below, such as 20 in gp_item_add20sec, so
// change both together.
constexpr int kFullSeconds = 20;
constexpr int kVideoSeconds = 10;
constexpr int kFullCustomers = 3;
constexpr int kVideoCustomers = 1;

}  // namespace

Loc ContinueItem::Reason() const {
    switch (id) {
        case ItemType::Add_Customers: return Loc("reason_item_add3cus");
        case ItemType::Add_Seconds: return Loc("reason_item_add20sec");
        // For a second chance the reason is the condition that the level sets.
        default: return Loc(ViolationKey(CurrentGame().levelData.ConditionType()));
    }
}

Loc ContinueItem::Effect(Strength strength) const {
    const bool isFull = strength == Strength::Full;
    switch (id) {
        case ItemType::Add_Customers: return Loc(isFull ? "gp_item_add3cus" : "gp_item_add1cus");
        case ItemType::Add_Seconds: return Loc(isFull ? "gp_item_add20sec" : "gp_item_add10sec");
        default: return Loc("gp_item_second_chance");
    }
}

// Applies the effect without touching the stock, which the caller has to spend. The second chance
// is the same for both strengths.
void ContinueItem::Apply(Strength strength) const {
    const bool isFull = strength == Strength::Full;
    GameController& game = CurrentGame();
    switch (id) {
        case ItemType::Add_Customers:
            isFull ? game.OnClickAddCustomer(kFullCustomers) : game.OnClickAdd1Customer(kVideoCustomers);
            break;
        case ItemType::Add_Seconds: game.OnClickAddSeconds(isFull ? kFullSeconds : kVideoSeconds); break;
        default: game.OnClickSecondChance();
    }
    LogItemUsed(id);
}

}  // namespace game
