/*
 * Ties a tutorial's completion to the save and to the message it listens for. LoadFromJson fills
 * isCompleted, and Complete sets it, stores it and stops listening. Nothing here checks
 * isCompleted before Register.
 */
#include "game/tutorials/GameEvent.h"

#include "game/data/DataController.h"
#include "game/frame/MessageManager.h"
#include "platform/Services.h"
#include "platform/files/JsonFile.h"

namespace game {
namespace {

struct LegacyEvent {
    bool isCompleted = false;

    void Fields(auto& field) { field("isCompleted", isCompleted); }
};

}  // namespace

void GameEvent::LoadFromJson() {
    DataController& data = DataController::Instance();
    const auto legacyFile = Platform().DataFolder() / "GameEvent/Tutorials" / (name + ".gev");
    // A completion found only in the file is copied into the save.
    if (data.HasCompletedTutorial(id) || platform::LoadJsonFile<LegacyEvent>(legacyFile).isCompleted) {
        data.CompleteTutorial(id);
        isCompleted = true;
    }
}

void GameEvent::SaveToJson() const {
    DataController& data = DataController::Instance();
    // Avoids a needless save when nothing new was completed, so UnRegister may be called at any
    // time.
    if (!isCompleted || data.HasCompletedTutorial(id)) return;
    data.CompleteTutorial(id);
    data.SaveData(true);
}

void GameEvent::Register() {
    MessageManager::AddSubcriber(messageType, *this);
}

void GameEvent::UnRegister() {
    SaveToJson();
    MessageManager::RemoveSubcriber(messageType, *this);
}

void GameEvent::Complete() {
    isCompleted = true;
    UnRegister();
}

}  // namespace game
