#pragma once

#include "game/quests/Quest.h"
#include "game/widgets/Widgets.h"

namespace game {

/// One row of the quest panel. It pays a completed quest, and swaps an open one for a video or for rubies.
class QuestElementController final : public Component {
public:
    static constexpr float kWidth = 1240;

    static QuestElementController& AddTo(Node& list, int questIndex);
    explicit QuestElementController(int questIndex) : questIndex(questIndex) {}

    void UpdateElementDetail();
    void OnClickClaim();
    void OnClickAdsRefresh();
    void OnClickRubyRefresh();

    Signal<> claimed;

private:
    void Build();
    Routine RenewAfterVideo();
    Quest& GetQuest() const;

    const int questIndex;
    Ref<Text> tittle;
    Ref<Text> description;
    Ref<ui::RewardCell> reward;
    Ref<ui::ProgressBar> progressBar;
    Ref<Node> claimBtn;
    Ref<Node> adsRefreshBtn;
    Ref<Node> rubyRefreshBtn;
    Ref<Node> tickIcon;
};

}  // namespace game
