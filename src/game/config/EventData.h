#pragma once

#include <string>

namespace game {

/// When a holiday's pack is on offer, and the level that must have been won first. Dates are local, written
/// year/month/day; the default ones do not read as dates, so a holiday that is left out never comes.
struct EventSetting {
    bool eventPack = true;
    std::string timeStart = "8/2/2023";
    std::string timeEnd = "22/2/2023";
    int chapter = 1;
    int level = 4;

    void Fields(auto& field) {
        field("eventPack", eventPack);
        field("timeStart", timeStart);
        field("timeEnd", timeEnd);
        field("chapter", chapter);
        field("level", level);
    }
};

/// The calendar of the holiday packs.
struct EventData {
    EventSetting valentine;
    EventSetting womenday;
    EventSetting easterday;
    EventSetting earthday;
    EventSetting motherday;
    EventSetting fatherday;
    EventSetting usday;
    EventSetting lammasday;
    EventSetting cheeseburgerday;
    EventSetting internationalchefday;
    EventSetting halloweenday;
    EventSetting singleday;
    EventSetting thanksgivingday;
    EventSetting blackfriday;
    EventSetting noelday;
    EventSetting lunarday;

    void Fields(auto& field) {
        field("valentine", valentine);
        field("womenday", womenday);
        field("easterday", easterday);
        field("earthday", earthday);
        field("motherday", motherday);
        field("fatherday", fatherday);
        field("usday", usday);
        field("lammasday", lammasday);
        field("cheeseburgerday", cheeseburgerday);
        field("internationalchefday", internationalchefday);
        field("halloweenday", halloweenday);
        field("singleday", singleday);
        field("thanksgivingday", thanksgivingday);
        field("blackfriday", blackfriday);
        field("noelday", noelday);
        field("lunarday", lunarday);
    }
};

/// When the lucky spin runs, and the level that must have been won first.
struct LuckySpinData {
    bool active = true;
    std::string timeStart;
    std::string timeEnd;
    int chapter = 1;
    int level = 7;

    void Fields(auto& field) {
        field("active", active);
        field("timeStart", timeStart);
        field("timeEnd", timeEnd);
        field("chapter", chapter);
        field("level", level);
    }
};

}  // namespace game
