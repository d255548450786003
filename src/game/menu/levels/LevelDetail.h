#pragma once

#include <vector>

#include "game/config/LevelData.h"
#include "game/menu/levels/ItemBtnController.h"
#include "game/widgets/controls/PushButton.h"

namespace game {

/// The card beside a level list: the selected level's wins and goals, the boosters, and Play.
class LevelDetail final : public Component {
public:
    explicit LevelDetail(Action onPlay) : onPlay(std::move(onPlay)) {}

    void Describe(const LevelData& level);
    void DropBoosters();

    /// A column with the goals and the boosters.
    Ref<Node> detailLevel;
    /// The row that Play is in.
    Ref<Node> buttons;
    Ref<Node> playBtn;
    std::vector<Ref<ItemBtnController>> boosters;

private:
    void OnCreated() override;
    void AddWins(const LevelData& level);
    /// A tap on it shows the tip, under its icon and amount.
    void AddGoal(const std::string& name, std::string_view icon, std::optional<int> amount, const std::string& tip);

    Action onPlay;
    Ref<Text> title;
    Ref<Node> subLevelBtns;
    Ref<Node> goals;
};

/// The little bounce with which a button draws attention to itself.
void Bounce(Node& button);

}  // namespace game
