#pragma once

namespace game {

// TODO(unbuilt): the event's configuration. This is what the end of a level asks of it.
class ChristmasNightDataController {
public:
    static bool GetActiveEvent() { return false; }
};

}  // namespace game
