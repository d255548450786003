#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/widgets/Basics.h"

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

    /// As "2d 23h", or "23h 59m" under a day, in the current language's units.
    static std::string TimeLeft(int chapter);
    /// The same for so many seconds, of at most `LongestSeconds`.
    static std::string TimeLeftText(double seconds);
    /// The most time that an event is open for.
    static double LongestSeconds();
    /// An event restaurant's button, named `name`, in a slot with room beneath it for its time. Gives the slot and the
    /// caption, which starts empty.
    static ui::Labelled AddButton(Node& dock, std::string name, std::string_view sprite, Action onClick);
    static void LogAction(int chapter, const std::string& action);

private:
    void OnStarted() override;

    Node& dock;
    std::array<Ref<EventLevelSelectorController>, 2> eventLevelSelectorControllers;
};

}  // namespace game
