#pragma once

#include <optional>
#include <vector>

#include "game/kitchen/KitchenData.h"
#include "game/kitchen/machines/Wisps.h"
#include "game/level/food/DishView.h"

namespace game {

enum class MachinePose { Idle, Working, Ready, Burned };

/// Draws and moves any machine. The pictures are found by the station's name, for the upgrade levels of the machine and
/// its ingredient, and the motion is put together from the effects that the kitchen file lists.
class MachineAnimationController : public Component {
public:
    MachineAnimationController(const StationData& data, const Sprite* bodySprite)
        : data(data), bodySprite(bodySprite) {}

    /// Puts a dish at each of `places`, to be shown raw, cooked or burned as the pose has it.
    void SetFood(const std::vector<int>& ingredientIds, const std::vector<Vec2>& places);
    void PlayAnimation(MachinePose newPose, float newTimeScale = 1);
    /// How far the work has come, 0 to 1.
    void SetProgress(float share);
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

    MachinePose Pose() const { return pose; }
    /// What holds the food's pictures, which show only while the machine is at work or done.
    Node& FoodNode() const { return *food; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    void AddWisps();
    void ShowFood();
    void MoveBody() const;

    const StationData& data;
    const Sprite* bodySprite;
    MachinePose pose = MachinePose::Idle;
    float timeScale = 1;
    float time = 0;
    Ref<Node> body;
    Ref<Node> food;
    Ref<Node> working;
    Ref<Node> front;
    std::vector<Ref<DishView>> dishes;
    std::optional<Wisps> steam, smoke, flames, bubbles;
};

}  // namespace game
