#pragma once

#include "services/analytics/ORVDuration.h"

// The client's plain timers. Each says only how it is kept, and names its operations.
namespace ORV {

struct DurationWatcher : ORVDuration, SharedTimer<DurationWatcher> {
    DurationWatcher() : ORVDuration("DurationWatcher", ORVDurationMode::MultipleKey, true) {}

    static void StartWatch(const std::string& key) { GetInstance().StartTimer(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

struct SingleDurationWatcher : ORVDuration, SharedTimer<SingleDurationWatcher> {
    SingleDurationWatcher() : ORVDuration("SingleDurationWatcher", ORVDurationMode::SingleKey, false) {}
};

struct ORVLevelDuration : ORVDuration, SharedTimer<ORVLevelDuration> {
    ORVLevelDuration() : ORVDuration("orv_level_duration", ORVDurationMode::SingleKey, true) {}

    static void StartLevel(const std::string& level) { GetInstance().StartTimer(level); }
    static int EndLevel(const std::string& level) { return GetInstance().End(level); }
};

struct ORVLevelMiniGameDuration : ORVDuration, SharedTimer<ORVLevelMiniGameDuration> {
    ORVLevelMiniGameDuration() : ORVDuration("orv_level_mini_game_duration", ORVDurationMode::SingleKey, true) {}
};

struct ORVTaskQuestDuration : ORVDuration, SharedTimer<ORVTaskQuestDuration> {
    ORVTaskQuestDuration() : ORVDuration("orv_task_duration", ORVDurationMode::MultipleKey, true) {}

    static void StartTask(const std::string& taskName) { GetInstance().StartTimer(taskName); }
    static int GetTaskDuration(const std::string& taskName) { return GetInstance().GetDuration(taskName); }
    static void RemoveTask(const std::string& taskName) { GetInstance().RemoveKey(taskName); }
};

}  // namespace ORV
