#pragma once

#include "game/frame/Singleton.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The menu's quest button, with its badges, its one-time pointer and the float-ups that report progress.
class QuestMenuController final : public Singleton<QuestMenuController> {
public:
    /// Its button goes in `dock`.
    explicit QuestMenuController(Node& dock);

    void DisplayQuestIcon();
    void OnClickQuestBtn();
    /// Says whether the pointer was due.
    bool DisplayQuestTutorial();

private:
    void OnStarted() override;
    Routine DisplayFloatNotification();

    Ref<Node> questBtn;
    Ref<Node> newQuestNoti;
    Ref<ui::Badge> questCompletedNoti;
    std::optional<double> clickTimeStamp;
};

}  // namespace game
