/*
 * Looks levels up in two configured lists by a linear search on chapter and id, where the first
 * match wins and an unlisted level gets a fallback value.
 */
#include "game/config/LevelLists.h"

namespace game {
namespace {

template <class Entry>
const Entry* FindLevel(const std::vector<Entry>& entries, int chapter, int id) {
    // The pointer returned goes into the caller's vector, so it holds only until that vector
    // changes.
    for (const Entry& entry : entries) {
        if (entry.chapter == chapter && entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace

const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const {
    return FindLevel(ExtraJobs, chapter, id);
}

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
    const ExtraJob* job = GetExtraJob(chapter, id);
    // 0 also answers for a listed job whose reward is 0; IsExtraJob tells the two apart.
    return job ? job->reward : 0;
}

int ExtraJobData::GetExtraJobId(int chapter) const {
    for (const ExtraJob& job : ExtraJobs) {
        if (job.chapter == chapter) return job.id;
    }
    return kNoExtraJob;
}

bool FreeBoostLevelData::IsFreeBoostLevel(int chapter, int id) const {
    return FindLevel(FreeBoostLevels, chapter, id) != nullptr;
}

int FreeBoostLevelData::GetFreeBoostTime(int chapter, int id) const {
    const FreeBoostLevel* level = FindLevel(FreeBoostLevels, chapter, id);
    return level ? level->time : 0;
}

}  // namespace game
