#pragma once

#include <array>

#include "game/Prelude.h"

namespace game {

class EventLevelSelectorController;

/// The two event restaurants on the menu: when they are open, their buttons on the HUD, and their level lists.
class EventRestaurants final : public Component {
public:
    explicit EventRestaurants(Node& dock) : dock(dock) {}

    /// Adds the button of each event that is open. The first call ever starts the wait for them.
    void ShowButtons();
    /// Opens the introduction of each event that has just begun, one after the other, and says whether there was one.
    bool IntroduceNewEvents();
    void OpenLevels(int chapter);

    /// As "71h 59m", in the current language's units.
    static std::string TimeLeft(int chapter);
    static void LogAction(int chapter, const std::string& action);

private:
    void OnStarted() override;

    Node& dock;
    std::array<Ref<EventLevelSelectorController>, 2> eventLevelSelectorControllers;
};

}  // namespace game
