#include "game/quests/QuestKinds.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "platform/json/Json.h"

namespace game {
namespace {

/// Both the state of a level that was won three times and the top level of an upgrade.
constexpr int kTopLevel = 3;

/// Writes a quest's file with the fields of its own kind.
template <class Kind>
struct QuestOf : Quest {
    std::string ToText() const override { return platform::ToJsonText(static_cast<const Kind&>(*this)); }
};

struct CommonQuest final : QuestOf<CommonQuest> {
    void Handle(const Message&) override { ++count; }
};

struct CoinQuest final : QuestOf<CoinQuest> {
    void Handle(const Message& message) override { count += std::max(message.Int(0), 0); }
};

struct ItemQuest final : QuestOf<ItemQuest> {
    int itemType = ItemType::Anti_OverCook;

    bool MeetUnlockRequirement() const override { return DataController::Instance().IsItemUnlocked(itemType); }
    void Handle(const Message& message) override { count += message.Int(0) == itemType; }

    void Fields(auto& field) {
        Quest::Fields(field);
        field("itemType", itemType);
    }
};

struct LevelQuest final : QuestOf<LevelQuest> {
    /// The middle three are also the places in the message of the mishaps that they forbid.
    enum Type { kAnyWin, kNoneBurned, kNoneThrown, kNoneLost, kMastered };
    int questType = kAnyWin;

    void Handle(const Message& message) override {
        const bool forbidsMishap = questType >= kNoneBurned && questType <= kNoneLost;
        count += questType == kAnyWin || (forbidsMishap && message.Int(questType) == 0) ||
                 (questType == kMastered && message.Int(0) == kTopLevel);
    }

    void Fields(auto& field) {
        Quest::Fields(field);
        field("questType", questType);
    }
};

struct UpgradeQuest final : QuestOf<UpgradeQuest> {
    /// Counts the upgrades that reach the top level, and not the gold paid.
    bool isLevelQuest = false;

    void Handle(const Message& message) override {
        count += isLevelQuest ? message.Int(0) == kTopLevel : message.Int(1);
    }

    void Fields(auto& field) {
        Quest::Fields(field);
        field("isLevelQuest", isLevelQuest);
    }
};

template <class Kind>
void AddKind(std::vector<std::unique_ptr<Quest>>& pool, const platform::Json& definitions) {
    for (const platform::Json& definition : definitions) {
        pool.push_back(std::make_unique<Kind>(platform::FromJson<Kind>(definition)));
        pool.back()->name = definition.at("name").template get<std::string>();
    }
}

}  // namespace

std::vector<std::unique_ptr<Quest>> LoadQuestPool() {
    const auto text = App().GetAssets().ReadText("data/quests.json");
    if (!text) throw std::runtime_error("data/quests.json is missing");
    const platform::Json kinds = platform::ParseJson(*text);
    std::vector<std::unique_ptr<Quest>> pool;
    AddKind<CommonQuest>(pool, kinds.at("CommonQuest"));
    AddKind<CoinQuest>(pool, kinds.at("CoinQuest"));
    AddKind<ItemQuest>(pool, kinds.at("ItemQuest"));
    AddKind<LevelQuest>(pool, kinds.at("LevelQuest"));
    AddKind<UpgradeQuest>(pool, kinds.at("UpgradeQuest"));
    std::sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    return pool;
}

}  // namespace game
