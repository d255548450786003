#pragma once

namespace game {

// TODO(unbuilt): the Christmas calendar. This is what the result panels ask of it.
class ChristmasCalendarDataController {
public:
    /// Whether GetActiveUI() holds and the local date is from GetDayStartUI() up to, but not on, GetDayEndUI().
    static bool IsSkinWorn() { return false; }
};

}  // namespace game
