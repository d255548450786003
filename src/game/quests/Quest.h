#pragma once

#include <filesystem>
#include <string>

#include "game/frame/Message.h"

namespace game {

/// One daily quest: an authored definition that counts one kind of message, and the player's progress on it, which is
/// kept in a small file of its own. The kinds are in QuestKinds.cpp.
class Quest : public IMessageHandle {
public:
    std::string name;  ///< Names its file.
    int id = 0;
    int tier = 1;
    int coinReward = 0;
    int rewardThreshold = 0;
    int count = 0;
    int tmpCount = 0;  ///< The count that the float-up showed last.
    bool isClaimed = false;
    bool isActivated = false;
    std::string nameKey;
    std::string defaultName;
    std::string descriptionKey;
    std::string description;
    TavrenMessageType messageType{};

    std::string Name() const;
    std::string Description() const;
    std::string Progress() const;
    bool IsCompleted() const { return count >= rewardThreshold; }
    virtual bool MeetUnlockRequirement() const { return true; }
    int CompareTo(const Quest* other) const { return other ? (id > other->id) - (id < other->id) : 1; }

    void Register();
    void UnRegister();
    /// These two write the file.
    void Active();
    void Deactive();
    void Reset();

    void SaveToJson() const;
    /// Takes only the progress from the file: the definition wins over the rest.
    void LoadFromJson();

    void Fields(auto& field) {
        field("id", id);
        field("tier", tier);
        field("coinReward", coinReward);
        field("rewardThreshold", rewardThreshold);
        field("count", count);
        field("tmpCount", tmpCount);
        field("isClaimed", isClaimed);
        field("isActivated", isActivated);
        field("nameKey", nameKey);
        field("defaultName", defaultName);
        field("descriptionKey", descriptionKey);
        field("description", description);
        field("messageType", messageType);
    }

private:
    virtual std::string ToText() const = 0;
    std::filesystem::path FilePath() const;
};

}  // namespace game
