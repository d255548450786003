/*
 * Keeps one quest's progress, shows it as text and stores it in the quest's own file. A quest
 * receives messages between Register and UnRegister, while Active and Deactive change whether it
 * belongs to the cycle; Active does not register it.
 */
#include "game/quests/Quest.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "game/frame/MessageManager.h"
#include "platform/Services.h"
#include "platform/files/JsonFile.h"

namespace game {
namespace {

struct StoredProgress {
    int count = 0;
    bool isClaimed = false;
    bool isActivated = false;

    void Fields(auto& field) {
        field("count", count);
        field("isClaimed", isClaimed);
        field("isActivated", isActivated);
    }
};

}  // namespace

std::string Quest::Name() const {
    return Localization::Has(nameKey) ? Localization::Get(nameKey) : defaultName;
}

std::string Quest::Description() const {
    if (Localization::Has(descriptionKey)) return Localization::Get(descriptionKey, rewardThreshold);
    // The pattern is known only at run time, so it cannot be checked when compiling.
    return fmt::format(fmt::runtime(description), rewardThreshold);
}

std::string Quest::Progress() const {
    return IsCompleted() ? Localization::Get("achi_complete") : fmt::format("{}/{}", count, rewardThreshold);
}

void Quest::Register() {
    MessageManager::AddSubcriber(messageType, *this);
}

void Quest::UnRegister() {
    MessageManager::RemoveSubcriber(messageType, *this);
}

void Quest::Active() {
    isActivated = true;
    SaveToJson();
}

void Quest::Deactive() {
    // Unregistered first, so that no message is counted after the reset.
    UnRegister();
    Reset();
    SaveToJson();
}

void Quest::Reset() {
    count = tmpCount = 0;
    isClaimed = isActivated = false;
}

std::filesystem::path Quest::FilePath() const {
    std::string stem = name;
    // Names that differ only in a space and an underscore would share one file.
    std::replace(stem.begin(), stem.end(), ' ', '_');
    return Platform().DataFolder() / "GameEvent/Quests" / (stem + ".quest");
}

void Quest::SaveToJson() const {
    if (!platform::WriteFileOrKeep(FilePath(), ToText())) Log::Warning("The progress of quest {} was not saved", name);
}

void Quest::LoadFromJson() {
    // Without a file the quest keeps the progress it has in memory.
    if (!platform::FileExists(FilePath())) return;
    const auto stored = platform::LoadJsonFile<StoredProgress>(FilePath());
    // Stored progress counts as already shown.
    count = tmpCount = stored.count;
    isClaimed = stored.isClaimed;
    isActivated = stored.isActivated;
}

}  // namespace game
