#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game {

class GameController;

/// The strip along the top of a level: boosters, limit, objective, condition and the pause button.
class LevelHud : public Component {
public:
    /// The height of the strip on the canvas.
    static constexpr float kY = 482;

    explicit LevelHud(GameController& game);

    /// Runs the bar and its number up to `gain`.
    void UpdateObjectiveGain(int gain);
    void DisplayGameLimit(int left);
    void ShowBoosters(const std::vector<int>& itemIds);

    /// Where rewards fly to.
    Ref<Node> objectiveIcon;

protected:
    void OnCreated() override;

private:
    void AddLimit();
    void AddObjective();
    void AddTesterButton();
    void ShowGain(float gain);
    void CelebrateGoal();

    Ref<GameController> game;
    Ref<Image> objectiveProgress;
    Ref<Text> objectiveProgressText;
    Ref<Node> limitIcon;
    Ref<Text> limitText;
    Ref<Node> boosterRow;
    float shownGain = 0;
    int shownLimit = -1;
    bool isGoalMet = false;
};

}  // namespace game
