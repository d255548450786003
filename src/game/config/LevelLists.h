#pragma once

#include <vector>

namespace game {

struct ExtraJob {
    int chapter = 0;
    int id = 0;
    int reward = 0;

    void Fields(auto& field) {
        field("chapter", chapter);
        field("id", id);
        field("reward", reward);
    }
};

/// The levels that stay open for play after their third win.
struct ExtraJobData {
    static constexpr int kNoExtraJob = 100;

    std::vector<ExtraJob> ExtraJobs;

    bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
    const ExtraJob* GetExtraJob(int chapter, int id) const;
    int GetRewardExtraJob(int chapter, int id) const;
    /// The restaurant's first listed level, or kNoExtraJob.
    int GetExtraJobId(int chapter) const;

    void Fields(auto& field) { field("ExtraJobs", ExtraJobs); }
};

struct FreeBoostLevel {
    int chapter = 0;
    int id = 0;
    int time = 0;

    void Fields(auto& field) {
        field("chapter", chapter);
        field("id", id);
        field("time", time);
    }
};

/// The levels that offer a free booster for a video.
struct FreeBoostLevelData {
    std::vector<FreeBoostLevel> FreeBoostLevels;

    bool IsFreeBoostLevel(int chapter, int id) const;
    int GetFreeBoostTime(int chapter, int id) const;

    void Fields(auto& field) { field("FreeBoostLevels", FreeBoostLevels); }
};

}  // namespace game
