/*
 * Starts the game on the engine fixture and gives tests short ways to act on it and read the
 * screen. A restart installs the game, steps one frame and then loads the save. Taps and text
 * lookups go by node name and search the live scene.
 */
#include "support/GameFixture.h"

#include "engine/input/TapArea.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "game/frame/Boot.h"
#include "game/widgets/guides/Guides.h"
#include "platform/outside/RemoteConfig.h"

namespace support {

void GameFixture::RestartUnloaded() {
    EngineFixture::Restart(game::Install);
    Step();
}

void GameFixture::Restart() {
    RestartUnloaded();
    Data().LoadLocalData();
    Data().PrepareDependants();
    Data().currentChapter = 1;
}

void GameFixture::SetRemote(const std::string& key, const std::string& text) {
    // Starts from all current values, so that the others are handed back along with the changed
    // one.
    platform::RemoteConfig::Values values = services->RemoteConfig().AllValues();
    values[key] = text;
    services->RemoteConfig().SetDefaults(std::move(values));
}

void GameFixture::TapNode(std::string_view name) {
    constexpr float kSettleSeconds = 0.6f;
    // Panels must come to rest before the target's place is read, or the tap could miss.
    Run(kSettleSeconds);
    engine::Node* target = nullptr;
    for (const auto& area : engine::FindAll<engine::TapArea>()) {
        // Goes on after a match, so the last area of that name wins.
        if (area->GetNode().Name() == name) target = &area->GetNode();
    }
    ASSERT_TRUE(target) << "nothing to tap is called " << name;
    Tap(target->WorldRect().Centre());
    Run(kSettleSeconds);
}

void GameFixture::UseEmptyScenes() {
    for (const char* name : {game::kMainMenuScene, game::kFirstPlayScene}) {
        engine::Scenes().Register(name, [](engine::Node&) {});
    }
}

std::vector<std::string> GameFixture::Toasts() {
    return TextsIn(game::ui::kToastName);
}

std::vector<std::string> GameFixture::TextsIn(std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& text : engine::FindAll<engine::Text>()) {
        // The search starts at the parent: a text whose own node has the name does not count by
        // that alone.
        const engine::Node* within = text->GetNode().Parent();
        while (within && within->Name() != name) within = within->Parent();
        if (within && within->IsActiveInHierarchy()) texts.push_back(text->Words());
    }
    return texts;
}

void GameFixture::Win(int chapter, int lastLevel, int times) {
    // Levels count from 1, so a `lastLevel` of 0 wins nothing.
    for (int level = 1; level <= lastLevel; ++level) game::GameStore::For(chapter).SetLevelState(chapter, level, times);
}

}  // namespace support
