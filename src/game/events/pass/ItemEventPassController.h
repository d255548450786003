#pragma once

#include "game/events/pass/Pass.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One column of either pass's track: the gold reward above the tier's number and the free one below, or the final
/// chest. A tap on a reward claims it, or says why it cannot.
class ItemEventPassController final : public Component {
public:
    static constexpr float kRewardSize = 176;
    static constexpr float kRailHeight = 76;

    static ItemEventPassController& AddTo(Node& row, const Pass& pass, int tier, Action openGoldPass);

    ItemEventPassController(const Pass& pass, int tier, Action openGoldPass)
        : pass(pass), countRw(tier), openGoldPass(std::move(openGoldPass)) {}

    /// Draws the cell from the statuses.
    void SetupData();
    /// Hangs a padlock on the rail before the tier being worked towards. A new one drops in.
    void ShowLock(bool isNew) const;
    /// The padlock on the rail springs off.
    void PlayUnlockRw() const;
    /// The padlocks on the gold rewards spring off.
    void PlayUnlock() const;

private:
    struct Slot {
        Pass::Side side;
        Ref<Node> node;
        Ref<Node> claimTag;
        std::vector<Ref<ui::RewardCell>> rewards;
    };

    void AddSlot(Pass::Side side);
    void AddRail();
    void AddChest();
    void DrawSlot(const Slot& slot) const;
    void DrawChest() const;
    /// Claims the reward, or shows a tooltip that says what it needs.
    void OnTap(Pass::Side side, const Node& tapped);

    const Pass& pass;
    int countRw;
    Action openGoldPass;
    std::vector<Slot> slots;
    Ref<Node> goLockReward;
    Ref<Image> chest;
    Ref<ui::PushButton> chestButton;
};

}  // namespace game
