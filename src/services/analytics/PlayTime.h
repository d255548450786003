#pragma once

#include <optional>

#include "platform/WallClock.h"
#include "services/analytics/ORVDuration.h"

namespace ORV {

/// A timer of play time. The count of seconds stands still while the application is paused, so a pause behind a
/// full-screen ad is measured on the wall clock and added back.
class PlayTimer : public ORVDuration {
public:
    PlayTimer(std::string keyData, bool hasSave)
        : ORVDuration(std::move(keyData), ORVDurationMode::SingleKey, hasSave) {}

    void PauseForFullScreenAd();
    void ResumeAfterFullScreenAd();
    void OnPauseChanged(bool pause) override;

protected:
    /// The seconds of ad pauses since the last call.
    int TakePauseTime() { return std::exchange(totalPauseTime, 0); }

private:
    void Reconcile();
    /// Ends the ad pause that is being measured, if there is one.
    void CaculaTimePause();

    bool isApplicationPaused = false;
    /// An ad was announced, and the application has not paused since.
    bool isMarkApplicationPause = false;
    std::optional<platform::Instant> timeStartPause;
    int totalPauseTime = 0;
};

/// The time from a start or a resume to the next pause.
class ORVSessionTime : public PlayTimer, public SharedTimer<ORVSessionTime> {
public:
    ORVSessionTime() : PlayTimer("ORVSessionTime", false) {}

    /// From zero, whether or not one is running.
    static void Restart();
    /// The session's seconds. Reading them ends the session.
    static int GetDuration();
    using PlayTimer::GetDuration;
    /// True once in the life of an installation.
    static bool IsFirstSessionTime();

    void OnLoadGame() override { Restart(); }
};

/// All the time ever played on this installation.
class ORVTotalTimePlay : public PlayTimer, public SharedTimer<ORVTotalTimePlay> {
public:
    ORVTotalTimePlay() : PlayTimer("ORVTotalTimePlay", true) {}

    static int GetTotalTimePlay();

    int GetDuration(const std::string& key) override;
    void OnLoadGame() override;
};

}  // namespace ORV
