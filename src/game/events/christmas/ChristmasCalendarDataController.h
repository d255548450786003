#pragma once

#include <string>

#include "platform/WallClock.h"

namespace game {

struct ChristmasDataUI {
    bool open = false;
    std::string day_start = "2024/12/1";
    std::string day_end = "2025/1/1";

    void Fields(auto& field) {
        field("open", open);
        field("day_start", day_start);
        field("day_end", day_end);
    }
};

struct ChristmasCalendarData {
    ChristmasDataUI christmas_ui;

    void Fields(auto& field) { field("christmas_ui", christmas_ui); }
};

/// Holds the switch and the dates of the Christmas look: snow on the map, and the chef in his red coat.
class ChristmasCalendarDataController {
public:
    static void LoadDefaultChristmasCalendarData();
    static bool GetActiveUI();
    static platform::Instant GetDayStartUI();
    /// The first day after the look.
    static platform::Instant GetDayEndUI();
    /// Whether the switch is on and today lies within the dates. Each wearer asks when it is made.
    static bool IsSkinWorn();
};

}  // namespace game
