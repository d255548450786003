#pragma once

#include "services/samples/SamplePage.h"

namespace ORV::samples {

/// Shows the global leaderboard, and sends a score typed by hand.
class LeaderboardController : public Sample {
private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(LoadOnceLoggedIn()); }

    engine::Routine LoadOnceLoggedIn();
    void Load();
    void SendScore();

    Ref<engine::InputField> scoreField;
    Ref<Text> txtLeaderboard;
};

}  // namespace ORV::samples
