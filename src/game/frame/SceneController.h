#pragma once

#include <string>

#include "game/frame/SceneNames.h"
#include "game/frame/Singleton.h"

namespace game {

/// Makes every scene change after the login screen. A change runs on real time, so it also leaves a frozen level; one
/// that is asked for during another waits its turn. `saveData` saves locally first.
class SceneController final : public Singleton<SceneController> {
public:
    /// Through the loading scene.
    void LoadScene(const std::string& sceneName, bool saveData);
    /// The same, without telling the back end of the new scene.
    void LoadScenePreLevel(const std::string& sceneName, bool saveData);
    /// Without the loading scene: the old scene stays up until the new one is ready.
    void FirstLoadScene(const std::string& sceneName, bool saveData);

    bool IsChanging() const { return change.IsRunning(); }

private:
    void OnStarted() override;

    void Begin(const std::string& sceneName, bool saveData, Routine steps);
    static Routine InTurn(RoutineHandle earlier, Routine steps);
    static Routine ChangeThroughLoading(std::string sceneName);
    static Routine ChangeDirectly(std::string sceneName);

    RoutineHandle change;
};

}  // namespace game
