/*
 * Puts a session straight into a chosen level. ChooseLevel stores the level's data as the
 * controller's current level, and EnterLevel then loads a scene for that level's chapter, so
 * ChooseLevel comes first.
 */
#include "playtest/LevelEntry.h"

#include "engine/scene/SceneManager.h"
#include "game/config/LevelDataController.h"
#include "game/data/GameStore.h"
#include "game/tutorials/EventManager.h"

namespace playtest {

using game::LevelDataController;

game::LevelData& ChooseLevel(Session& session, LevelName name) {
    if (!session.IsRunning()) session.StartEmpty();
    LevelDataController& levels = LevelDataController::Instance();
    const bool isEvent = name.chapter >= game::kFirstEventChapter;
    // The reference is to the stored current level itself, so changes made through it are what
    // EnterLevel finds. Choosing again replaces that level.
    return levels.currentLevel.emplace(isEvent ? levels.GetEventLevelData(name.chapter, name.id)
                                               : levels.GetLevelData(name.chapter, name.id));
}

void EnterLevel(Session& session, const std::string& scene) {
    // Throws if no level has been chosen.
    const int chapter = LevelDataController::Instance().currentLevel.value().chapter;
    engine::Scenes().Load(scene.empty() ? game::GameStore::For(chapter).GetGamePlayScene(chapter) : scene);
    session.Step();
}

void SilenceHints() {
    game::EventManager::Instance().registerEvents.clear();
}

}  // namespace playtest
