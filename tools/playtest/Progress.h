#pragma once

#include <string>

namespace playtest {

struct LevelName {
    int chapter = 1;
    int id = 1;
};

/// From a text such as "3-12".
LevelName ParseLevelName(const std::string& text);

/// Changes the loaded save into that of a player who is about to play `next` for the first time.
void AdvanceSaveTo(LevelName next);

}  // namespace playtest
