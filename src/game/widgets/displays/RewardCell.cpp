#include "game/widgets/displays/RewardCell.h"

#include "game/widgets/ItemLook.h"

namespace game::ui {
namespace {

struct Look {
    const char* frame;
    const char* mark;
    float pictureAlpha;
};

/// By state.
constexpr Look kLooks[] = {
    {"ui/cell", "", 1},
    {"ui/cell_gold", "", 1},
    {"ui/cell_grey", "icons/lock", 0.85f},
    {"ui/cell_green", "icons/tick", 0.55f},
};

}  // namespace

RewardCell& RewardCell::SetReward(int id, int amount) {
    const ItemLook item(id);
    const std::string sprite = item.Picture(amount);
    SetPicture(sprite, item.AmountText(amount));
    // Piles are drawn with more air around them than icons.
    if (sprite != item.Icon()) picture->GetNode().SetScale(1.15f);
    return *this;
}

RewardCell& RewardCell::SetPicture(std::string_view sprite, const Words& amount) {
    picture->SetSprite(sprite).GetNode().SetScale(1);
    amount.ShowIn(*amountLabel);
    return *this;
}

RewardCell& RewardCell::SetState(State state) {
    const Look& look = kLooks[static_cast<int>(state)];
    frame->SetSprite(look.frame);
    mark->SetSprite(look.mark);
    picture->GetNode().SetAlpha(look.pictureAlpha);
    return *this;
}

RewardCell& RewardCell::HideFrame() {
    frame->SetEnabled(false);
    return *this;
}

RewardCell& AddRewardCell(Node& parent, int id, int amount, float size) {
    Node& node = AddBox(parent, {size, size}, "Reward");
    RewardCell& cell = node.Add<RewardCell>();
    cell.frame = node.Add<Image>();
    cell.picture = AddIcon(node, {}, size * 0.68f);
    cell.picture->GetNode().SetPosition(Vec2{0, size * 0.07f});
    TextStyle style = Outlined(std::max(size * 0.23f, kLeastTextSize));
    style.wrap = false;
    // Within the square's border, outline and all; on a small square, a short amount with its unit ("150 phút") may
    // reach over the border rather than shrink below the least size.
    constexpr float kLeastRoom = 4.5f * kLeastTextSize;
    cell.amountLabel = AddLabel(node, {}, style, {std::max(size * 0.84f, kLeastRoom), 0});
    Pin(cell.amountLabel->GetNode(), anchor::kBottom, {0, size * 0.19f});
    cell.mark = AddIcon(node, {}, size * 0.4f);
    Pin(cell.mark->GetNode(), anchor::kTopRight, Vec2{-size, -size} * 0.13f);
    return cell.SetReward(id, amount).SetState(RewardCell::State::Plain);
}

}  // namespace game::ui
