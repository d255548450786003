#pragma once

namespace game {

// TODO(unbuilt): the daily quests.
class QuestController {
public:
    static void InitiateQuest() {}
};

}  // namespace game
