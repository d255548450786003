#pragma once

#include <string>

#include "game/frame/UIType.h"

namespace game {

/// What sets one timed event apart from the others: its look, its lengths, and the preferences that hold a player's
/// progress. An event runs once for each player, from the moment it is introduced to them.
struct LiveEvent {
    /// Names the button, and with "Panel" the panel.
    const char* name = nullptr;
    /// The stem of its texts' keys.
    const char* texts = nullptr;
    const char* icon = nullptr;
    UIType panelType{};
    int lengthDays = 0;
    /// Added when the panel is opened after the end.
    int extensionDays = 0;

    const char* shownKey = nullptr;
    const char* endTimeKey = nullptr;
    const char* doneKey = nullptr;
    const char* pointsKey = nullptr;
    const char* tutorialKey = nullptr;
    /// These two are null for an event that never raises the energy cap.
    const char* endMarkedKey = nullptr;
    const char* energyRevertKey = nullptr;

    std::string TextKey(std::string_view aspect) const { return std::string(texts) + "." + std::string(aspect); }
    bool IsShown() const;
    bool IsDone() const;
    int Points() const;
    double SecondsLeft() const;
    /// Sets the player's end time so many days after a local stamp.
    void EndAfter(double stamp, int days) const;
};

}  // namespace game
