#pragma once

#include "game/quests/Quest.h"
#include "game/widgets/Widgets.h"

namespace game {

/// A card that rises at the foot of the menu, shows how far a quest has come since it was last shown, and goes.
class QuestFloatUpNotification final : public Component {
public:
    static void Show(const Quest& quest);

private:
    void Init(const Quest& quest);
    Routine DoQuestAnimation(int from, int to, int goal);

    Ref<ui::ProgressBar> progressBar;
    Ref<Image> icon;
};

}  // namespace game
