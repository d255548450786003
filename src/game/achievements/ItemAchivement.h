#pragma once

#include "game/achievements/AchivementController.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One row of the achievements panel: a medal, three stars, the next goal and what it pays.
class ItemAchivement final : public Component {
public:
    static constexpr float kWidth = 1300;

    /// The achievement must be defined.
    static ItemAchivement& AddTo(Node& list, AchivementID id);
    explicit ItemAchivement(AchivementID id) : id(id) {}

    void SetUpData();
    /// Goes to the top of the list while it can be claimed, and to the bottom once it is finished.
    void ReSortItemAchivement();
    void OnBtnClaimClick();

    Signal<> claimed;

private:
    void Build();

    const AchivementID id;
    Ref<Image> imgMedal;
    std::vector<Ref<Image>> imgStars;
    Ref<Text> txtName;
    Ref<Text> txtDes;
    Ref<Text> txtRuby;
    Ref<Node> Reward;
    Ref<ui::ProgressBar> progressBar;
    Ref<ui::PushButton> BtnClaim;
    Ref<Node> tick;
};

}  // namespace game
