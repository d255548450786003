#include "services/analytics/PlayTime.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "services/core/Utils.h"

namespace ORV {
namespace {

constexpr auto kSessionKey = "session_time";
constexpr auto kTotalKey = "time_play_no_pause";
constexpr auto kFirstSessionPreference = "is_first_session_time";

}  // namespace

void PlayTimer::PauseForFullScreenAd() {
    isMarkApplicationPause = true;
    Reconcile();
}

void PlayTimer::ResumeAfterFullScreenAd() {
    isMarkApplicationPause = false;
    Reconcile();
}

void PlayTimer::OnPauseChanged(bool pause) {
    isApplicationPaused = pause;
    ORVDuration::OnPauseChanged(pause);
    Reconcile();
}

// Measuring starts when an announced ad meets a pause, and ends when the application runs again.
void PlayTimer::Reconcile() {
    if (isApplicationPaused && isMarkApplicationPause) {
        timeStartPause = Utils::UtcNow();
        isMarkApplicationPause = false;
    } else if (!isApplicationPaused) {
        CaculaTimePause();
    }
}

void PlayTimer::CaculaTimePause() {
    if (!timeStartPause) return;
    const auto paused = std::chrono::duration_cast<std::chrono::seconds>(Utils::UtcNow() - *timeStartPause);
    totalPauseTime += std::max(0, static_cast<int>(paused.count()));  // The clock may have been set back.
    timeStartPause.reset();
}

void ORVSessionTime::Restart() {
    GetInstance().StartTimer(kSessionKey);
}

int ORVSessionTime::GetDuration() {
    return GetInstance().End(kSessionKey) + GetInstance().TakePauseTime();
}

bool ORVSessionTime::IsFirstSessionTime() {
    if (engine::Prefs().HasKey(kFirstSessionPreference)) return false;
    engine::Prefs().SetInt(kFirstSessionPreference, 0);
    return true;
}

int ORVTotalTimePlay::GetTotalTimePlay() {
    return GetInstance().GetDuration(kTotalKey);
}

int ORVTotalTimePlay::GetDuration(const std::string& key) {
    if (key != kTotalKey) return PlayTimer::GetDuration(key);
    const int seconds = PlayTimer::GetDuration(key) + TakePauseTime();
    Set(key, static_cast<float>(seconds));
    return seconds;
}

void ORVTotalTimePlay::OnLoadGame() {
    PlayTimer::OnLoadGame();
    if (!Exist(kTotalKey)) StartTimer(kTotalKey);
}

}  // namespace ORV
