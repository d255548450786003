#pragma once

#include "game/menu/rewards/RewardPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One cell of Collect Heart's track: a tier, or the chest of rubies that follows the last. A tap pays a cell that is
/// reached and unclaimed.
class ItemCollectHeartController final : public Component {
public:
    /// The index under which the chest's state is stored.
    static constexpr int kChest = 30;

    static ItemCollectHeartController& AddTo(Node& row, int tier);
    /// Opens the reward pop-up. The tiers count as claimed once that has paid.
    static void Pay(RewardOffer offer, std::vector<int> tiers);
    /// Opens the reward pop-up for the chest if the last tier was claimed and the chest was not, even when the event is
    /// over. Says whether it did.
    static bool PayChestIfDue();
    /// The preferences that mark which tiers and whether the chest were paid.
    static std::vector<std::string> ClaimMarkKeys();

    explicit ItemCollectHeartController(int tier) : countRw(tier) {}

    bool IsClaimed() const;
    /// Whether it is reached and unclaimed. The chest is reached once the last tier is claimed.
    bool IsDue() const;
    /// Marks an unclaimed tier as reached, or as the one being filled.
    void Highlight() const;
    /// Draws the cell from its state.
    void SetupData() const;
    void BTN_Claim_Vip_Reward() const;
    void BTN_Claim_Fruit_Chess_Reward() const;

    /// After a claim has changed the cell.
    Signal<> changed;

private:
    int countRw;
    Ref<ui::RewardCell> cell;
};

}  // namespace game
