#pragma once

#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/tutorials/GameEvent.h"

namespace game {

/// Holds every tutorial event of the game, and sets those that the player has yet to see listening.
class EventManager final : public Singleton<EventManager> {
public:
    using Events = std::vector<std::unique_ptr<GameEvent>>;

    Events registerEvents;
    bool hasInit = false;

    explicit EventManager(Events events = {}) : registerEvents(std::move(events)) {}

    /// Once a run, when the save is in place.
    void InitiateGameEvent();
    void SaveToJson() const;

private:
    void OnStarted() override;
};

}  // namespace game
