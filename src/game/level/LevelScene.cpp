/*
 * Registers a builder under each scene's name, and the builder puts together the node tree of a
 * level. Plain restaurants and first-play scenes share one struct, and a list of steps is what
 * makes a scene a tutorial. The GameController is created first, and the display and panels built
 * after it are stored in its fields.
 */
#include "game/level/LevelScene.h"

#include "game/data/GameStore.h"
#include "game/frame/SceneNames.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/KitchenLoader.h"
#include "game/level/GameController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/hud/ComboBarController.h"
#include "game/level/hud/GoalsTarget.h"
#include "game/level/hud/HintHand.h"
#include "game/level/hud/LevelHud.h"
#include "game/level/items/IceCreamItem.h"
#include "game/level/items/PuddingItemController.h"
#include "game/level/offers/EndGameItemPanel.h"
#include "game/level/panels/PausePanelController.h"
#include "game/level/props/PropFactory.h"
#include "game/tutorials/FirstPlayTutorial.h"
#include "game/widgets/Style.h"

namespace game {
namespace {

constexpr int kRestaurants[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 51, 52};

void AddDisplay(Node& root, GameController& game, bool holdsCombo) {
    Node& canvas = root.AddCanvas("Canvas", ui::layer::kHud);
    game.hud = canvas.Add<LevelHud>(game);
    game.comboBar = canvas.AddChild("Combo").Add<ComboBarController>(holdsCombo);
    canvas.AddChild("Pudding").Add<PuddingItemController>();
    canvas.AddChild("IceCream").Add<IceCreamItem>();
    canvas.AddChild("GoalsTarget").Add<GoalsTarget>();
    if (!game.isTut) canvas.AddChild("Hint").Add<HintHand>();
    root.AddChild("Props").SetLayer(ui::layer::kProps).Add<PropFactory>();
}

void BuildLevelScene(Node& root, const FirstPlayScene& scene) {
    const bool isTut = !scene.steps.empty();
    GameStore::For(scene.restaurant).currentChapter = scene.restaurant;
    // Its start and its loop use the display and the panels without a null test, so those fields
    // must be filled before it starts.
    auto& game = root.AddChild("GameController").Add<GameController>(CurrentLevel(), isTut);
    Kitchen& kitchen = BuildKitchen(root, scene.restaurant);
    root.AddChild("Customers").Add<CustomerFactory>(isTut);
    AddDisplay(root, game, scene.holdsCombo);
    game.itemPanel = game.GetNode().Add<EndGameItemPanel>();
    game.pausePanel = AddPanel<PausePanelController>(root, "PausePanel");
    // The scene of this name has a tutorial class of its own. Others with steps share
    // StepTutorial, and a plain restaurant gets none.
    if (scene.name == kFirstPlayScene) {
        root.AddChild("Tutorial").Add<FirstPlayTutorial>(scene, kitchen);
    } else if (isTut) {
        root.AddChild("Tutorial").Add<StepTutorial>(scene, kitchen);
    }
}

}  // namespace

void RegisterLevelScenes(SceneManager& scenes) {
    std::vector<FirstPlayScene> all = FirstPlayScene::LoadAll();
    // A restaurant's own scene is one with nothing laid over it.
    for (const int id : kRestaurants) all.push_back({.name = "Restaurant" + std::to_string(id), .restaurant = id});
    for (const FirstPlayScene& scene : all) {
        // The builder keeps its own copy of the scene, because it can run after this function has
        // returned and `all` is gone.
        scenes.Register(scene.name, [scene](Node& root) { BuildLevelScene(root, scene); });
    }
}

}  // namespace game
