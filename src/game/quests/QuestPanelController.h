#pragma once

#include "game/widgets/Widgets.h"

namespace game {

class QuestElementController;

/// The daily missions: the time left in the cycle, its three quests, and the chest for claiming them all.
class QuestPanelController final : public Panel {
public:
    QuestPanelController() : Panel(UIType::QuestPanel) {}

    void UpdatePanelDisplay();
    void OnClickClaim();

private:
    void Build() override;
    void AddChest(Node& content);
    void Update() override;

    std::vector<Ref<QuestElementController>> rows;
    Ref<Text> questTittle;
    Ref<Text> countDownText;
    Ref<ui::ProgressBar> progress;
    Ref<Image> giftBox;
    Ref<Node> claimBtn;
    Ref<Node> tick;
    Ref<Node> guideText;
};

}  // namespace game
