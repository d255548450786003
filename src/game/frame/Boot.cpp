/*
 * Turns the application into this game by registering work for later. Install connects three steps
 * to beforeFirstScene and gives the scene manager one builder for each scene name. The steps hang
 * the run-long controllers and the letterbox under the persistent root, outside the scenes that
 * come and go. Install must therefore come before the application starts.
 */
#include "game/frame/Boot.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Letterbox.h"
#include "game/account/DatabaseController.h"
#include "game/ads/AdLayer.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/frame/FrameScenes.h"
#include "game/frame/MessageManager.h"
#include "game/frame/SceneController.h"
#include "game/level/LevelScene.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/zones/IslandPanelController.h"
#include "game/notifications/PushNotification.h"
#include "game/quests/QuestController.h"
#include "game/tutorials/EventManager.h"
#include "game/tutorials/TutorialEvents.h"
#include "services/core/ORVInitialization.h"

namespace game {
namespace {

/// The controllers that last the whole run. All exist before the first is created.
void AddControllers() {
    // The node begins inactive, which holds back each controller's OnCreated until
    // SetActive(true). Singleton fills `instance` in OnCreated, so Instance() throws for a
    // controller whose turn has not come. A new controller belongs before the activation, like the
    // others.
    Node& node = Scenes().PersistentRoot().AddChild("Controllers", false);
    node.Add<MessageManager>();
    node.Add<LevelDataController>();
    node.Add<DataController>();
    node.Add<EventDataController>();
    node.Add<PlayerClassifyController>();
    node.Add<SceneController>();
    node.Add<DatabaseController>();
    node.Add<EventManager>(MakeTutorialEvents());
    node.Add<QuestController>();
    node.Add<ORVController>();
    node.Add<FirebaseTrackings>();
    node.Add<PushNotification>();
    node.SetActive(true);
}

/// Our own deep water in the bands of a display too wide or too tall for the scenery, rather than black.
void AddLetterbox() {
    Letterbox::AddTo(Scenes().PersistentRoot(), "backdrops/bands/tile");
}

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(kFirstScene, BuildFirstScene);
    scenes.Register(kLoginScene, BuildLoginScene);
    // Both names share one builder, but they stay distinct scenes. SceneController::ChangeDirectly
    // compares against both, so a further name for the login screen has to be added there too.
    scenes.Register(kReLoginScene, BuildLoginScene);
    scenes.Register(kLoadingScene, BuildLoadingScene);
    scenes.Register(kMainMenuScene, MainMenuController::BuildScene);
    scenes.Register(kZonesScene, IslandPanelController::BuildScene);
    RegisterLevelScenes(scenes);
}

}  // namespace

void Install(Application& app) {
    ORV::ORVInitialization::Install();
    app.beforeFirstScene.Connect(app, StartAdLayer);
    app.beforeFirstScene.Connect(app, AddControllers);
    app.beforeFirstScene.Connect(app, AddLetterbox);
    RegisterScenes(app.GetScenes());
}

}  // namespace game
