#pragma once

#include "playtest/Progress.h"
#include "playtest/Session.h"

namespace playtest {

struct CampaignReport {
    int keys = 0;
    /// Levels started, won or not.
    int attempts = 0;
    /// Of the wall clock, waits for energy included.
    double days = 0;

    void Fields(auto& field) {
        field("keys", keys);
        field("attempts", attempts);
        field("days", days);
    }
};

/// Plays the game by taps until `last` is won and paid out. The player follows every tutorial, buys the recommended
/// upgrades as they become affordable, declines every offer, and waits when energy runs out.
CampaignReport PlayCampaign(Session& session, LevelName last);

/// Waits for the menu and closes whatever it opens, until only the map shows.
void ReachQuietMenu(Session& session);

}  // namespace playtest
