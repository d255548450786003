#pragma once

#include "game/menu/rewards/RewardPanelController.h"

namespace game {

/// Shows what an event restaurant's next key box holds and how long the event lasts, and leads to its levels.
class EventRewardIntroController final : public Panel {
public:
    static void Spawn(int eventId, const RewardOffer& reward) {
        OpenPanel<EventRewardIntroController>("EventRewardIntro" + std::to_string(eventId), eventId, reward);
    }

    EventRewardIntroController(int eventId, RewardOffer reward)
        : Panel(UIType::EventRewardPanel), eventId(eventId), reward(std::move(reward)) {}

    void OnClickPlay();

private:
    void Build() override;

    int eventId;
    RewardOffer reward;
};

}  // namespace game
