#pragma once

#include <map>
#include <optional>

#include "game/tutorials/FirstPlayScene.h"

namespace game {

class Kitchen;

/// Leads the player through the steps of a first-play scene, then starts the level and removes itself. It never
/// branches or retries: an action that finds nothing to do changes nothing, and the next step follows.
class StepTutorial : public Component {
public:
    StepTutorial(FirstPlayScene scene, Kitchen& kitchen);

protected:
    void OnStarted() override;

    /// Just before the first hint shows, and just before the level starts.
    virtual void OnBegun() {}
    virtual void OnCompleted() {}

private:
    Routine DelayStep(size_t index);
    void OnClickStep(size_t index);
    float WaitOf(const TutorialStep& step) const;
    /// In the world.
    std::optional<Rect> FocusOf(const TutorialStep& step) const;
    void Perform(const TutorialStep& step);
    void LetIn(const std::vector<CustomerFactory::Guest>& guests);

    const FirstPlayScene scene;
    Ref<Kitchen> kitchen;
    int latestSeat = 0;
    /// The game time at which a step last started each machine.
    std::map<std::string, double> startTimes;
};

}  // namespace game
