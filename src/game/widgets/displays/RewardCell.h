#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// A square that shows one reward and its amount.
class RewardCell : public Component {
public:
    enum class State { Plain, Highlighted, Locked, Claimed };

    /// By the id of an item or of another reward. See `ItemLook`.
    RewardCell& SetReward(int id, int amount);
    /// For what has no id, such as keys or experience.
    RewardCell& SetPicture(std::string_view sprite, const Words& amount);
    RewardCell& SetState(State state);
    /// Leaves the picture and the amount without the square behind them.
    RewardCell& HideFrame();
    Image& Picture() const { return *picture; }
    Text& Amount() const { return *amountLabel; }

private:
    friend RewardCell& AddRewardCell(Node& parent, int id, int amount, float size);

    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> mark;
    Ref<Text> amountLabel;
};

RewardCell& AddRewardCell(Node& parent, int id, int amount, float size = 170);

}  // namespace game::ui
